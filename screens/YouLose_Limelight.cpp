#include "screens/YouLose_Limelight.h"

#include "audio/SoundController_Limelight.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/display/Leaves.h"
#include "game/Limelight.h"
#include "game/StageValues.h"
#include "screens/ScreenSupport.h"

using engine::EventType;
using SC = SoundController_Limelight;

void YouLose_Limelight::init() {
    addListener(EventType::Click, this, [this](engine::Event& e) { onClick(e); }, weak_from_this());
    addListener(EventType::Tick, &winCounter, [this](engine::Event& e) { onCallPack(e); }, weak_from_this());
    screens::showPointer(this);
    if (auto* text = child<engine::TextField>("finalScore")) {
        // The stage that ran out of time has stored its plain score; stages not reached count 0.
        scores = Limelight::totalScore1 + Limelight::totalScore2 + Limelight::totalScore3 + Limelight::totalScore4;
        text->setText(std::to_string(scores));
    }
    screens::stopAllSoundEffects();
}

void YouLose_Limelight::remove() { removeListener(EventType::Click, this); }

bool YouLose_Limelight::listening() const { return hasListener(EventType::Click, this); }

void YouLose_Limelight::onClick(engine::Event& e) {
    const std::string name = screens::targetName(e);
    Limelight* game = screens::controllerOf(this);
    if (name == "BtnPlayAgain") {
        if (game) game->createWelcome();
        screens::playSound(SC::SOUND_SELECTION);
        remove();
    } else if (name == "BtnReplay") {
        // The same level again, straight into the stage: currentLevel is left as it is.
        // The photo shoot starts its story over, as its panel's Replay does: resumed
        // after its last reveal it could only run out of time again.
        if (Limelight::currentLevel == 1)
            if (const StageValues* v = stageValues(1); v && v->replayReset) v->replayReset();
        if (game) game->startLevel();
        screens::playSound(SC::SOUND_SELECTION);
        remove();
    } else if (name == "BtnMoreGame") {
        screens::playSound(SC::SOUND_SELECTION);
    }
}

void YouLose_Limelight::onCallPack(engine::Event&) {
    if (++winCounter < handBackTicks) return;
    winCounter = 0;
    removeListener(EventType::Tick, &winCounter);
    callMainScreen();
}

void YouLose_Limelight::callMainScreen() { screens::handBackToHost(*this); }

namespace {
struct Registration {
    Registration() { engine::ClassRegistry::add<YouLose_Limelight>("YouLose_Limelight"); }
    ~Registration() { engine::ClassRegistry::remove("YouLose_Limelight"); }
} registration;
}  // namespace
