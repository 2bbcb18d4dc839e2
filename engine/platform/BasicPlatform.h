#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/platform/Platform.h"

namespace engine {

// The work of one display frame, called by the platform once per tick: the host
// advances the stage (Stage::tick) and does its own per-frame work. Without one the
// platform just ticks the stage. It must not wait for time: the platform paces the ticks.
using FrameFunction = std::function<void()>;

// An input the platform delivered, as the input observer sees it (for recordings).
struct InputEvent {
    enum class Kind { Press, Release, Move, BackKey, Deactivate, Activate, Orientation };
    Kind kind = Kind::Press;
    Point point;          // pointer kinds: stage coordinates
    int orientation = 0;  // Orientation: the orientation asked for
};

// Something the application did through the platform, as the notice observer sees it.
struct Notice {
    enum class Kind { UrlOpened, UrlRefused, ScreenView, ExitRequested };
    Kind kind = Kind::UrlOpened;
    std::string detail;  // the address (refused: "address: why"), the screen name
};

// What the window and the headless platform share: the stage, the asset folder's files, the
// visible area and frame rate, links and analytics, exit, and input delivery.
//
// Input, real or injected, goes the same way: the input observer hears of it first, then
// it reaches the stage (pointer, in stage coordinates) or the application's handlers in
// events() (back key, lifecycle, orientation) at once.
class BasicPlatform : public Platform {
public:
    // Orientations as AppEvents::orientationChanging receives them.
    enum Orientation : int { Default = 0, RotatedRight = 1, UpsideDown = 2, RotatedLeft = 3 };

    ~BasicPlatform() override;

    Stage& stage() override { return *stage_; }
    std::shared_ptr<Stage> stagePtr() const { return stage_; }
    std::shared_ptr<const Files> files() const override { return files_; }

    // Only addresses that pass isOpenableAddress go to the system; a refused one is
    // reported on stderr and to the notice observer, and false is returned.
    bool openUrl(const std::string& address, bool newWindow) override;
    // To the analytics sink, if there is one.
    void trackScreen(const std::string& name) override;
    void requestExit() override;
    bool exitRequested() const override { return exitRequested_; }
    bool closesItself() const override { return closesItself_; }
    void setClosesItself(bool on) { closesItself_ = on; }
    void setKeepAwake(bool on) override { keepAwake_ = on; }
    bool keepAwake() const { return keepAwake_; }
    DeviceInfo deviceInfo() const override { return device_; }
    // 1 to 4096 units each way; also the stage's size. Anything else is ignored.
    void setVisibleArea(int width, int height) override;
    int visibleWidth() const { return areaWidth_; }
    int visibleHeight() const { return areaHeight_; }
    // 1 to 120 ticks a second; anything else is ignored.
    void setFrameRate(int fps) override;
    int frameRate() const override { return frameRate_; }

    // Input, in stage coordinates.
    void press(Point p);
    void release(Point p);
    void move(Point p);
    // The device back key. Returns true when the application suppressed the default
    // action; otherwise the default happens: on a device the application is asked to
    // exit, on a desktop (setBackKeyLeaves(false)) nothing happens.
    bool backKey();
    void setBackKeyLeaves(bool leaves) { backKeyLeaves_ = leaves; }
    bool backKeyLeaves() const { return backKeyLeaves_; }
    void deactivate();
    void activate();
    bool active() const { return active_; }
    // The device wants to turn; returns true when the application refused. When it
    // was not refused, the device is held the new way from then on.
    bool orientationChange(int orientation);
    int orientation() const override { return orientation_; }
    // How the device is held, without asking the application (a start already turned).
    void setOrientation(int orientation) { orientation_ = orientation; }

    void setFrameFunction(FrameFunction f) { frame_ = std::move(f); }
    void setInputObserver(std::function<void(const InputEvent&)> f) { inputObserver_ = std::move(f); }
    void setNoticeObserver(std::function<void(const Notice&)> f) { noticeObserver_ = std::move(f); }

    // Ticks run so far.
    std::uint64_t ticks() const { return ticks_; }
    // Addresses handed to the system, and those refused, in order.
    const std::vector<std::string>& openedAddresses() const { return opened_; }
    const std::vector<std::string>& refusedAddresses() const { return refused_; }

    // The stage as it looks now, drawn off-screen at width x height (the visible area laid
    // over it as in the window, ScreenFit): premultiplied ARGB32, empty for a bad size.
    std::vector<std::uint32_t> picture(int width, int height);
    // The same, written to a PNG file.
    bool screenshot(const std::string& path, int width, int height, std::string& error);
    // What shows where nothing is drawn and in the bands (0xRRGGBB; white by default).
    void setBackground(std::uint32_t rgb) override { background_ = rgb; }
    std::uint32_t background() const { return background_; }

protected:
    BasicPlatform(std::shared_ptr<const Files> files, DeviceInfo device);
    // Hands an accepted address to the system; false with error set when it fails.
    virtual bool systemOpen(const std::string& address, std::string& error) = 0;
    void setAnalytics(std::unique_ptr<AnalyticsSink> sink) { analytics_ = std::move(sink); }
    AnalyticsSink* analytics() const { return analytics_.get(); }
    void setDevice(const DeviceInfo& d) { device_ = d; }
    // One tick's engine work: the frame function, or the stage's tick.
    void runFrame();
    void notify(Notice::Kind kind, const std::string& detail);
    void observe(const InputEvent& e);

private:
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<const Files> files_;
    DeviceInfo device_;
    int orientation_ = Default;
    bool backKeyLeaves_ = true;
    std::unique_ptr<AnalyticsSink> analytics_;
    FrameFunction frame_;
    std::function<void(const InputEvent&)> inputObserver_;
    std::function<void(const Notice&)> noticeObserver_;
    std::vector<std::string> opened_, refused_;
    std::uint64_t ticks_ = 0;
    int areaWidth_ = 800, areaHeight_ = 480, frameRate_ = 25;
    std::uint32_t background_ = 0xFFFFFF;
    bool exitRequested_ = false, keepAwake_ = false, active_ = true, closesItself_ = true;
};

}  // namespace engine
