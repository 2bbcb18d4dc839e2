#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Clock.h"
#include "engine/display/Stage.h"
#include "engine/platform/Links.h"
#include "engine/platform/Platform.h"

// A platform for the screen tests: a clock that moves one frame per tick, the headless
// audio device, and a record of every address opened and every exit request.
class TestPlatform : public engine::Platform {
public:
    explicit TestPlatform(std::string assets = LIMELIGHT_ASSETS)
        : assets_(std::move(assets)), audio_(clock_), stage_(std::make_shared<engine::Stage>()) {
        stage_->setClock(&clock_);
        previous_ = engine::platform();
        engine::setPlatform(this);
    }
    ~TestPlatform() override { engine::setPlatform(previous_); }

    const engine::Clock& clock() const override { return clock_; }
    engine::AudioDevice& audio() override { return audio_; }
    engine::HeadlessAudioDevice& headlessAudio() { return audio_; }
    engine::Stage& stage() override { return *stage_; }
    std::string assetRoot() const override { return assets_; }

    bool openUrl(const std::string& address, bool newWindow) override {
        requested.push_back(address);
        if (!engine::isOpenableAddress(address)) return false;
        opened.push_back(address);
        openedInNewWindow.push_back(newWindow);
        return true;
    }
    bool hasAppStore() const override { return appStore; }
    void trackScreen(const std::string& name) override { screens.push_back(name); }
    void requestExit() override { exit_ = true; }
    bool exitRequested() const override { return exit_; }
    bool closesItself() const override { return closes; }
    void setKeepAwake(bool) override {}
    engine::DeviceInfo deviceInfo() const override { return {}; }
    void setVisibleArea(int, int) override {}
    void setFrameRate(int) override {}
    int frameRate() const override { return 25; }

    // One display frame: the clock moves first, as on the headless platform.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock_.advance(1.0 / 25);
            stage_->tick();
        }
    }
    // Rounds to the nearest whole frame: 0.3 s is 7.5 frames and becomes 8 ticks.
    void seconds(double s) { tick(static_cast<int>(s * 25 + 0.5)); }

    std::vector<std::string> requested, opened, screens;
    std::vector<bool> openedInNewWindow;
    bool closes = true;  // false: as a web page, which cannot close itself
    bool appStore = false;  // a desktop's answer; a test may play a tablet

private:
    std::string assets_;
    // Must stay declared before audio_, which is built from it; members are initialised in
    // declaration order.
    engine::ManualClock clock_;
    engine::HeadlessAudioDevice audio_;
    std::shared_ptr<engine::Stage> stage_;
    engine::Platform* previous_ = nullptr;
    bool exit_ = false;
};
