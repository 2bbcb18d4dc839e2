#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/HeadlessAudio.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/BasicPlatform.h"

namespace engine {

struct HeadlessOptions {
    std::string assetRoot = "assets";
    // What the platform serves instead of the asset folder's files, when given.
    std::shared_ptr<const Files> files;
    // What deviceInfo() reports.
    DeviceInfo device{"x86_64", 800, 480, "Linux (headless)"};
    int audioChannels = HeadlessAudioDevice::kDefaultChannels;
    // What hasAppStore() reports: a desktop's answer unless told (tests play a tablet).
    bool appStore = false;
};

// The platform for tests, automation, benchmarks and screenshots: no window, no sound
// card, no waiting. Time is virtual: each tick() moves the clock by one frame's duration
// (1 / frame rate) and then runs the frame, so runs are reproducible. Input and lifecycle
// come from the caller (press, release, move, backKey, deactivate, activate,
// orientationChange, inherited). What would have been heard is in audio().heard(), what
// would have been opened in openedAddresses(), the screen views in screenViews(), and
// exitRequested() says whether the application asked to leave. Nothing is drawn unless
// asked for: picture() and screenshot() draw the stage as the window would.
class HeadlessPlatform : public BasicPlatform {
public:
    explicit HeadlessPlatform(HeadlessOptions options = {});

    const Clock& clock() const override { return clock_; }
    AudioDevice& audio() override { return audio_; }
    HeadlessAudioDevice& headlessAudio() { return audio_; }

    // n display frames: for each, the clock moves one frame on, then the frame runs.
    void tick(int n = 1);

    const std::vector<std::string>& screenViews() const { return analytics_->views(); }
    void setDeviceInfo(const DeviceInfo& d) { setDevice(d); }
    bool hasAppStore() const override { return appStore_; }
    void setAppStore(bool on) { appStore_ = on; }

protected:
    // Records the address; nothing is started.
    bool systemOpen(const std::string& address, std::string& error) override;

private:
    FrameClock clock_;
    HeadlessAudioDevice audio_;
    RecordingAnalytics* analytics_;
    bool appStore_;
};

}  // namespace engine
