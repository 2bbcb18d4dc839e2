/*
 * Runs the leave-the-game question: a dark patch and a panel are animated in, and presses are
 * answered once the panel has landed. init resets both parts and starts their tweens on the stage,
 * whose completion callback sets canClick. onDown reads that flag before it passes Yes or No to
 * the controller. Without a stage, init skips the animation and puts everything in its final
 * state.
 */
#include "screens/ExitScreen_Limelight.h"

#include "audio/SoundController_Limelight.h"
#include "engine/assets/ClassRegistry.h"
#include "game/Limelight.h"
#include "screens/ScreenSupport.h"

using engine::EventType;
using SC = SoundController_Limelight;

void ExitScreen_Limelight::constructed() {
    stop();
    // Stops the clip again whenever it comes back to frame 1.
    addFrameScript(1, [](engine::Clip& c) { c.stop(); });
}

void ExitScreen_Limelight::init() {
    addListener(EventType::PointerDown, this, [this](engine::Event& e) { onDown(e); }, weak_from_this());
    // Cleared on every init, so a screen shown a second time ignores presses until its panel has
    // arrived again.
    canClick = false;
    auto* patch = childByName("blackPatch");
    auto* popup = childByName("exitpopup");
    engine::Stage* stage = screens::stageFor(this);
    if (stage) {
        // Tweens left from an earlier init would go on moving the parts after they are put back at
        // their start.
        if (patch) stage->tweens().cancel(patch);
        if (popup) stage->tweens().cancel(popup);
    }
    if (patch) patch->setAlpha(0);
    if (popup) popup->setPosition(popupX, popupStartY);
    if (!stage) {
        // Nothing runs time without a stage: show the panel where it lands.
        if (patch) {
            patch->setPosition(patchX, patchY);
            patch->setAlpha(patchAlpha);
        }
        if (popup) popup->setPosition(popupX, popupEndY);
        canClick = true;
        return;
    }
    std::weak_ptr<engine::DisplayObject> self = weak_from_this();
    // The stage runs this later, so the weak reference is checked before the flag is written
    // through the bare this.
    auto arrived = [self, this] {
        if (!self.expired()) canClick = true;
    };
    if (popup) {
        engine::TweenProps to;
        to.x = popupX;
        to.y = popupEndY;
        // The panel travels from y -240 to 265 in 0.6 seconds. The patch takes 0.2, so the
        // background is dark well before the buttons act.
        stage->tweens().start(popup->shared_from_this(), to, slideSeconds, engine::Ease::BackOut, arrived);
    } else {
        // No panel to wait for; the buttons would be missing as well.
        canClick = true;
    }
    if (patch) {
        engine::TweenProps to;
        to.x = patchX;
        to.y = patchY;
        to.alpha = patchAlpha;
        stage->tweens().start(patch->shared_from_this(), to, fadeSeconds, engine::Ease::BackOut);
    }
}

void ExitScreen_Limelight::removeListeners() {
    removeListener(EventType::PointerDown, this);
    if (engine::Stage* stage = screens::stageFor(this)) {
        if (auto* patch = childByName("blackPatch")) stage->tweens().cancel(patch);
        if (auto* popup = childByName("exitpopup")) stage->tweens().cancel(popup);
    }
}

bool ExitScreen_Limelight::listening() const { return hasListener(EventType::PointerDown, this); }

void ExitScreen_Limelight::onDown(engine::Event& e) {
    // Presses during the slide-in are dropped, not kept for later.
    if (!canClick) return;
    const std::string name = screens::targetName(e);
    Limelight* game = screens::controllerOf(this);
    if (name == "btnYes") {
        screens::playSound(SC::SOUND_CLICK);
        if (game) game->closeGame();
    } else if (name == "btnNo") {
        screens::playSound(SC::SOUND_CLICK);
        if (game) game->removeExitScreen();
    }
}

namespace {
struct Registration {
    Registration() { engine::ClassRegistry::add<ExitScreen_Limelight>("ExitScreen_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("ExitScreen_Limelight"); }
} registration;
}  // namespace
