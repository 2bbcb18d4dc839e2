/*
 * Sits between a concrete platform and the application, around one stage that starts at 800 by
 * 480. Input is shown to an observer, then goes into the stage or to a handler fetched from
 * events() when it is needed. Requests such as opening an address or leaving update the stored
 * state first and raise their notice afterwards, so an observer that asks back finds the new
 * state. Derived classes supply systemOpen, and a tick's work goes through runFrame; pictures are
 * drawn from the stage on demand.
 */
#include "engine/platform/BasicPlatform.h"

#include <iostream>

#include "engine/display/Stage.h"
#include "engine/platform/Links.h"
#include "engine/render/Offscreen.h"
#include "engine/render/ShapeTest.h"

namespace engine {

BasicPlatform::BasicPlatform(std::shared_ptr<const Files> files, DeviceInfo device)
    : stage_(std::make_shared<Stage>(800, 480)), files_(std::move(files)), device_(std::move(device)) {
    // Presses test the art's real outline wherever there is a platform.
    installArtShapeTester();
}

// The stage is shared through stagePtr, so it can outlive this object.
BasicPlatform::~BasicPlatform() {
    // Nothing in the tree may run frame code once the platform is gone.
    stopAll(stage_.get());
}

bool BasicPlatform::openUrl(const std::string& address, bool /*newWindow: the system decides*/) {
    std::string why;
    if (!isOpenableAddress(address, why)) {
        std::cerr << "limelight: not opening \"" << address << "\": " << why << "\n";
        refused_.push_back(address);
        notify(Notice::Kind::UrlRefused, address + ": " + why);
        return false;
    }
    std::string error;
    // An address that passed the check but could not be handed over joins the refused ones under
    // the same notice kind; only the text after the address tells the two cases apart.
    if (!systemOpen(address, error)) {
        std::cerr << "limelight: cannot open " << address << ": " << error << "\n";
        refused_.push_back(address);
        notify(Notice::Kind::UrlRefused, address + ": " + error);
        return false;
    }
    opened_.push_back(address);
    notify(Notice::Kind::UrlOpened, address);
    return true;
}

void BasicPlatform::trackScreen(const std::string& name) {
    // Without a sink the observer gets no ScreenView notice either.
    if (!analytics_) return;
    analytics_->screenView(name);
    notify(Notice::Kind::ScreenView, name);
}

void BasicPlatform::requestExit() {
    if (exitRequested_) return;
    // Set before the notice, so an observer that asks for the exit again returns at once and
    // ExitRequested is raised a single time.
    exitRequested_ = true;
    notify(Notice::Kind::ExitRequested, "");
}

void BasicPlatform::setVisibleArea(int width, int height) {
    if (width < 1 || height < 1 || width > 4096 || height > 4096) {
        std::cerr << "limelight: ignoring a visible area of " << width << " x " << height << "\n";
        return;
    }
    areaWidth_ = width;
    areaHeight_ = height;
    // The stage takes the same size because its search for what lies under the pointer stops at
    // these edges.
    stage_->setStageSize(width, height);
}

void BasicPlatform::setFrameRate(int fps) {
    if (fps < 1 || fps > 120) {
        std::cerr << "limelight: ignoring a frame rate of " << fps << "\n";
        return;
    }
    frameRate_ = fps;
}

void BasicPlatform::observe(const InputEvent& e) {
    if (inputObserver_) inputObserver_(e);
}

void BasicPlatform::notify(Notice::Kind kind, const std::string& detail) {
    if (noticeObserver_) noticeObserver_({kind, detail});
}

void BasicPlatform::press(Point p) {
    observe({InputEvent::Kind::Press, p});
    stage_->pointerDown(p);
}

void BasicPlatform::release(Point p) {
    observe({InputEvent::Kind::Release, p});
    stage_->pointerUp(p);
}

void BasicPlatform::move(Point p) {
    observe({InputEvent::Kind::Move, p});
    stage_->pointerMove(p);
}

bool BasicPlatform::backKey() {
    observe({InputEvent::Kind::BackKey});
    // Copied: the handler may replace the handlers.
    auto handler = events().backKey;
    // With no handler set this is false, and the default action goes ahead.
    bool suppressed = handler && handler();
    // A device's default for the back key is to leave the application; a desktop has none.
    if (!suppressed && backKeyLeaves_) requestExit();
    return suppressed;
}

void BasicPlatform::deactivate() {
    observe({InputEvent::Kind::Deactivate});
    // Changed before the handler runs, so a handler that asks active() already sees the new state;
    // activate() keeps the same order.
    active_ = false;
    if (auto handler = events().deactivate) handler();
}

void BasicPlatform::activate() {
    observe({InputEvent::Kind::Activate});
    active_ = true;
    if (auto handler = events().activate) handler();
}

bool BasicPlatform::orientationChange(int orientation) {
    observe({InputEvent::Kind::Orientation, {}, orientation});
    auto handler = events().orientationChanging;
    const bool refused = handler && handler(orientation);
    // Stored only after the handler has answered: while it decides, orientation() still gives the
    // old way, and a refusal leaves that in place.
    if (!refused) orientation_ = orientation;
    return refused;
}

void BasicPlatform::runFrame() {
    // Counted before the work, so code run by the first frame reads ticks() as 1.
    ++ticks_;
    if (frame_) {
        FrameFunction f = frame_;  // it may set another one
        f();
    } else {
        stage_->tick();
    }
}

std::vector<std::uint32_t> BasicPlatform::picture(int width, int height) {
    return offscreenCanvas().drawStage(*stage_, width, height, background_);
}

bool BasicPlatform::screenshot(const std::string& path, int width, int height, std::string& error) {
    if (width < 1 || height < 1 || width > Canvas::maxSide || height > Canvas::maxSide) {
        error = "a screenshot must be 1 to " + std::to_string(Canvas::maxSide) + " pixels each way, not " +
                std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    std::vector<std::uint32_t> px = picture(width, height);
    // The size was checked above, so an empty picture here means the drawing itself failed.
    if (px.empty()) {
        error = "cannot draw the stage at " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    return writePng(path, width, height, px, error);
}

}  // namespace engine
