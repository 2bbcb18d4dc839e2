#pragma once
// The real host started on the test platform as `limelight` starts it: the preloader,
// and from its start button the game module. For the test programs that link the host.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "TestPlatform.h"
#include "audio/SoundController_Limelight.h"
#include "engine/core/Inspector.h"
#include "game/Container_Limelight.h"
#include "game/Limelight.h"
#include "host/App.h"
#include "host/MainClass.h"

struct HostRig {
    struct Setup {
        std::uint64_t seed = 7;
        std::string platformName = "android";
        std::string module = LIMELIGHT_MODULE;
        std::string assets = LIMELIGHT_ASSETS;
        bool appStore = false;  // a desktop's answer, or a phone's
    };
    explicit HostRig(const Setup& setup) : platform(setup.assets) {
        platform.setAppStore(setup.appStore);
        Limelight::resetSession();
        Limelight::setLibrary(nullptr);
        engine::Inspector::drainEvents();
        AppOptions o;
        o.seed = setup.seed;
        o.platform = setup.platformName;
        o.modulePath = setup.module;
        app = std::make_unique<App>(platform, o);
        std::string error;
        started = app->start(error);
        EXPECT_TRUE(started) << error;
    }
    virtual ~HostRig() {
        if (Limelight* g = started ? game() : nullptr; g && g->container) g->container->removeListeners();
        app.reset();
        Limelight::soundController.reset();
        Limelight::setLibrary(nullptr);
        Limelight::resetSession();
        engine::Inspector::drainEvents();
    }
    HostRig(const HostRig&) = delete;
    HostRig& operator=(const HostRig&) = delete;

    MainClass& host() { return *app->host(); }
    // The preloader's bar display, which holds the start button; null once it is gone.
    engine::Clip* display() {
        return host().bar ? dynamic_cast<engine::Clip*>(host().bar->childByName("bar")) : nullptr;
    }
    engine::DisplayObject* startButton() {
        engine::Clip* d = display();
        return d ? d->childByName("start2") : nullptr;
    }
    // Ticks until the start button is live (400 ticks at the most); whether it is.
    bool untilStartIsLive() {
        for (int i = 0; i < 400 && !host().startLive(); ++i) platform.tick();
        return host().startLive();
    }
    // Presses and releases on the middle of the start button; false when there is none.
    bool pressStart() {
        engine::DisplayObject* start = startButton();
        if (!start) return false;
        const engine::Point p = start->bounds(nullptr).centre();
        platform.press(p);
        platform.release(p);
        return true;
    }
    // The game the start button made, once it is made.
    Limelight* game() { return dynamic_cast<Limelight*>(host().loadedObject.get()); }

    TestPlatform platform;
    std::unique_ptr<App> app;
    bool started = false;
};
