#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Clock.h"
#include "engine/display/Stage.h"
#include "engine/platform/Platform.h"

// A platform for the game's tests: a manual clock that moves one frame per tick, the
// headless audio device, and records of what the game asked of the machine.
class TestPlatform : public engine::Platform {
public:
    TestPlatform() : audio_(clock_) {
        stage_ = std::make_shared<engine::Stage>(800, 480);
        stage_->setClock(&clock_);
        engine::setPlatform(this);
    }
    ~TestPlatform() override {
        if (engine::platform() == this) engine::setPlatform(nullptr);
    }

    const engine::Clock& clock() const override { return clock_; }
    engine::AudioDevice& audio() override { return audio_; }
    engine::HeadlessAudioDevice& headlessAudio() { return audio_; }
    engine::Stage& stage() override { return *stage_; }
    std::shared_ptr<engine::Stage> stagePtr() { return stage_; }
    std::string assetRoot() const override { return LIMELIGHT_ASSETS; }
    bool openUrl(const std::string& address, bool) override {
        urls.push_back(address);
        return true;
    }
    void trackScreen(const std::string& name) override { screenViews.push_back(name); }
    void requestExit() override { exit_ = true; }
    bool exitRequested() const override { return exit_; }
    void setKeepAwake(bool on) override { keepAwake = on; }
    engine::DeviceInfo deviceInfo() const override { return device; }
    void setVisibleArea(int w, int h) override {
        visibleWidth = w;
        visibleHeight = h;
        stage_->setStageSize(w, h);
    }
    void setFrameRate(int fps) override { frameRate_ = fps; }
    int frameRate() const override { return frameRate_; }
    void collectGarbage() override { ++collections; }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock_.advance(1.0 / 25);
            stage_->tick();
        }
    }
    void activate() {
        if (events().activate) events().activate();
    }
    void deactivate() {
        if (events().deactivate) events().deactivate();
    }
    // Returns whether the default action was suppressed.
    bool backKey() { return events().backKey ? events().backKey() : false; }

    std::vector<std::string> urls, screenViews;
    engine::DeviceInfo device;
    bool keepAwake = false;
    int visibleWidth = 800, visibleHeight = 480;
    int collections = 0;

private:
    engine::ManualClock clock_;
    engine::HeadlessAudioDevice audio_;
    std::shared_ptr<engine::Stage> stage_;
    bool exit_ = false;
    int frameRate_ = 25;
};
