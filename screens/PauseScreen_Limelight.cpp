/*
 * Handles the clicks of the pause overlay and keeps its two switches in step with the static flags
 * on Limelight. constructed makes the switches hold still, init sets them from the flags and
 * starts listening, and onClick changes a switch and its flag together. Play and home both go
 * through the controller's unpauseGame, with home leaving a flag for it first.
 */
#include "screens/PauseScreen_Limelight.h"

#include "audio/SoundController_Limelight.h"
#include "engine/assets/ClassRegistry.h"
#include "game/Limelight.h"
#include "screens/ScreenSupport.h"

using engine::EventType;

namespace {
// The switches stop on each of their frames; this screen alone drives them.
void makeSwitch(engine::Clip* s) {
    // Accepts null, so a screen drawn without one of the switches still works.
    if (!s) return;
    s->stop();
    for (int f = 1; f <= s->totalFrames(); ++f) s->addFrameScript(f, [](engine::Clip& c) { c.stop(); });
}

void setSwitch(engine::Container& screen, const char* name, bool off) {
    // Frame 1 shows the switch on and frame 2 shows it off.
    if (engine::Clip* s = screens::clipNamed(screen, name)) s->gotoAndStop(off ? 2 : 1);
}
}  // namespace

void PauseScreen_Limelight::constructed() {
    makeSwitch(screens::clipNamed(*this, "soundBn"));
    makeSwitch(screens::clipNamed(*this, "soundBnEffects"));
}

void PauseScreen_Limelight::init() {
    screens::showPointer(this);
    addListener(EventType::Click, this, [this](engine::Event& e) { onClick(e); }, weak_from_this());
    setSwitch(*this, "soundBn", Limelight::musicOff);
    setSwitch(*this, "soundBnEffects", Limelight::soundOff);
}

// Only detaches the click listener; the overlay stays on display and the flags keep their values.
void PauseScreen_Limelight::remove() { removeListener(EventType::Click, this); }

bool PauseScreen_Limelight::listening() const { return hasListener(EventType::Click, this); }

void PauseScreen_Limelight::onClick(engine::Event& e) {
    const std::string name = screens::targetName(e);
    // s3 and s4 turn the effects off and on, and s1 and s2 do the same for the music. The flag is
    // written along with the frame because the next init draws the switch from it.
    if (name == "s3") {
        setSwitch(*this, "soundBnEffects", true);
        Limelight::soundOff = true;
    } else if (name == "s4") {
        setSwitch(*this, "soundBnEffects", false);
        Limelight::soundOff = false;
    } else if (name == "s1") {
        setSwitch(*this, "soundBn", true);
        Limelight::musicOff = true;
    } else if (name == "s2") {
        setSwitch(*this, "soundBn", false);
        Limelight::musicOff = false;
    } else if (name == "BtnPlay") {
        // Ignored unless the game is paused. The listener stays attached here, while going home
        // removes it.
        if (!Limelight::Paused) return;
        if (Limelight* game = screens::controllerOf(this)) game->unpauseGame();
    } else if (name == "BtnHome") {
        if (!Limelight::Paused) return;
        // Without a controller to act on it, the home request would linger for a later
        // resume; leave everything as it is.
        Limelight* game = screens::controllerOf(this);
        if (!game) return;
        remove();
        // Must be set before unpauseGame, so that the resume it starts finds the request to go
        // home.
        Limelight::pauseHome = true;
        game->unpauseGame();
        screens::playSound(SoundController_Limelight::SOUND_SELECTION);
    }
}

namespace {
struct Registration {
    Registration() { engine::ClassRegistry::add<PauseScreen_Limelight>("PauseScreen_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("PauseScreen_Limelight"); }
} registration;
}  // namespace
