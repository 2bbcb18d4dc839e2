// The frame actions of the clips the photo shoot drives, given to their symbols once, at
// load (game/StageActions.h): each acts only on this stage. (The director's line and the
// story panel have theirs from the shared code.)
#include <string>

#include "audio/SoundController_Limelight.h"
#include "game/StageActions.h"
#include "game/StageSupport.h"
#include "game/SymbolScripts.h"
#include "stages/photo_shoot/Step1_Limelight.h"

namespace {

using Actions = stage_support::StageActions<Step1_Limelight>;
constexpr auto childClip = &Step_Limelight::childClip;
using stage_support::stopSound;

// Whether c is its parent's child `name` and that parent an instance of `holder`.
bool placedIn(engine::Clip& c, const char* holder, const char* name) {
    auto* parent = engine::asClip(c.parent());
    return parent && c.name() == name && parent->symbolName() == holder;
}

// Each pose of Pippa (PippaPoses) as `name` in `holder` hands back to the stage at its end.
void posesIn(engine::SymbolLibrary& lib, const char* holder, const char* name) {
    const Actions pippa{lib, "PippaPoses"};
    const engine::Timeline* t = pippa.timeline();
    if (!t) return;
    for (const std::string& pose : Step1_Limelight::allPoses())
        pippa.at(t->sectionEnd(pose), [holder, name](Step1_Limelight& s, engine::Clip& c) {
            if (!placedIn(c, holder, name)) return;
            c.stop();
            s.posDone();
        });
}

// Rests on every frame wherever it is: these pictures are made inside clips that are
// themselves being made, before they reach the stage.
void alwaysRests(engine::SymbolLibrary& lib, const char* symbol) {
    if (const engine::Timeline* t = lib.timeline(symbol))
        for (int f = 1; f <= t->totalFrames; ++f) lib.addFrameScript(symbol, f, [](engine::Clip& c) { c.stop(); });
}

// ---------------------------------------------------------------- the posing view

void posingView(engine::SymbolLibrary& lib) {
    posesIn(lib, "ShootPippaHolder", "innerPippa");
    for (const char* symbol : {"StoryPopUp", "ShootLights", "ShootHintHolder", "ShootDolly", "ShootRevealHolder"})
        Actions{lib, symbol}.restOnEveryFrame();
    Actions{lib, "Director"}.stopAt(1);

    // The box shakes over frames 2 to 9 and comes back to rest.
    const Actions box{lib, "ShootPropBox"};
    box.stopAt(1);
    box.effectAt(3, "bShake");
    box.at(9, [](Step1_Limelight&, engine::Clip& c) { c.gotoAndStop(1); });

    // The dolly: rolling in ends in place with its wheel sound going; rolling out
    // silences the wheel and parks it again.
    Actions{lib, "ShootDollyRollIn"}.at(8, [](Step1_Limelight& s, engine::Clip& c) {
        c.stop();
        s.playEffects("wheel");
        if (auto* dolly = engine::asClip(c.parent())) dolly->gotoAndStop(3);
    });
    const Actions rollOut{lib, "ShootDollyRollOut"};
    rollOut.at(5, [](Step1_Limelight&, engine::Clip&) { stopSound(SoundController_Limelight::SOUND_WHEEL); });
    rollOut.at(8, [](Step1_Limelight&, engine::Clip& c) {
        c.stop();
        if (auto* dolly = engine::asClip(c.parent())) dolly->gotoAndStop(1);
    });

    // The reveal: the frame pops in, its sparkles go off at 4 with "done" at 5, and at
    // 14 it hands back.
    const Actions reveal{lib, "ShootReveal"};
    reveal.at(4, [](Step1_Limelight&, engine::Clip& c) {
        if (engine::Clip* sparkle = childClip(childClip(&c, "mc1"), "animMc")) sparkle->play();
    });
    reveal.effectAt(5, "done");
    reveal.doneAt(14, &Step1_Limelight::poseShown);
    lib.addFrameScript("ShootSparkleBurst", 1, [](engine::Clip& c) { c.stop(); });
}

// ---------------------------------------------------------------- the close-up

void zoomView(engine::SymbolLibrary& lib) {
    Actions{lib, "ShootZoomHolder"}.restOnEveryFrame();
    const Actions zoom{lib, "ShootZoom"};
    zoom.stopAt(1);
    zoom.at(3, [](Step1_Limelight& s, engine::Clip& c) {
        c.stop();
        s.isZoom = true;
    });
    zoom.doneAt(5, &Step1_Limelight::zoomOutDone);
    posesIn(lib, "ShootZoom", "innerMc");
}

// ---------------------------------------------------------------- the camera view

// A press camera: ready on 2, pressed on 3, its shutter at 5, the flash at 6, the print
// at 8; it waits after the shot on `stopFrame`, and has gone at 15.
void popCamera(const Actions& camera, int stopFrame) {
    camera.stopAt(1);
    camera.at(2, [](Step1_Limelight& s, engine::Clip& c) {
        c.stop();
        s.cameraAppeared(c.name());
    });
    camera.stopAt(3);
    camera.at(5, [](Step1_Limelight& s, engine::Clip&) {
        // Two shutter sounds take turns.
        s.playEffects(s.camSndFlag == 0 ? "camera1" : "camera2");
        s.camSndFlag = 1 - s.camSndFlag;
    });
    camera.at(6, [](Step1_Limelight& s, engine::Clip&) {
        if (engine::Clip* flash = s.clip("photoMc")) flash->gotoAndStop(2);
    });
    camera.at(8, [](Step1_Limelight& s, engine::Clip&) { s.appearFrame(); });
    camera.at(stopFrame, [](Step1_Limelight& s, engine::Clip& c) {
        c.stop();
        if (engine::Clip* flash = s.clip("photoMc")) flash->gotoAndStop(1);
    });
    camera.at(15, [](Step1_Limelight& s, engine::Clip& c) {
        c.stop();
        s.cameraGone(c.name());
    });
}

// Pippa on the camera view rests on each of her labels; her skips to a camera and back
// hand back on their third frame, as she lands (a slow walk would let the other
// camera's countdown run out meanwhile), her pose for a photo waits for the shutter
// and hands back at its end, and her final laugh opens the level-up panel on its
// second pass.
void cameraPippa(engine::SymbolLibrary& lib) {
    const Actions pippa{lib, "ShootCamPippa"};
    pippa.restOnEveryFrame();
    const engine::Timeline* t = pippa.timeline();
    if (!t) return;
    for (const char* label : {"goLeft", "goRight", "leftBack", "rightBack"}) {
        const Actions walk{lib, stage_support::symbolPlaced(*t, "walkMc", t->frameOfLabel(label))};
        if (walk.symbol.empty()) continue;
        const bool out = std::string(label) == "goLeft" || std::string(label) == "goRight";
        walk.effectAt(1, "stopLaugh");
        walk.at(3, [out](Step1_Limelight& s, engine::Clip& c) {
            c.stop();
            if (out) s.PippaAct();
            else s.PippaReached();
        });
    }
    for (const auto& [label, shutter, end] : Step1_Limelight::cameraPoses()) {
        const Actions pose{lib, stage_support::symbolPlaced(*t, "innerPippa", t->frameOfLabel(label))};
        if (pose.symbol.empty()) continue;
        // A pose's symbol is shared with other views: only the one she strikes here.
        auto struck = [label = label](engine::Clip& c) {
            auto* holder = engine::asClip(c.parent());
            return placedIn(c, "ShootCamPippa", "innerPippa") && holder->currentLabel() == label;
        };
        pose.at(shutter, [struck](Step1_Limelight& s, engine::Clip& c) {
            if (!struck(c)) return;
            c.stop();
            if (auto cam = std::dynamic_pointer_cast<engine::Clip>(s.clickMc.lock())) cam->play();
        });
        pose.at(end, [struck](Step1_Limelight& s, engine::Clip& c) {
            if (!struck(c)) return;
            c.stop();
            s.posDone1();
        });
    }
    Actions{lib, "PippaLaugh"}.at(11, [](Step1_Limelight& s, engine::Clip& c) {
        if (!placedIn(c, "ShootCamPippa", "laughMc") || ++s.loopCnt != 2) return;
        s.playEffects("stopLaugh");
        s.showLevelUp();
    });
}

void cameraView(engine::SymbolLibrary& lib) {
    popCamera({lib, "ShootPressCamPink"}, 12);
    popCamera({lib, "ShootPressCamPurple"}, 11);
    // The count's little pulse plays once for each number.
    if (const Actions timer{lib, "ShootTimer"}; timer.timeline()) timer.stopAt(timer.timeline()->totalFrames);
    for (const char* symbol : {"ShootFlash", "ShootCamTutorial"}) Actions{lib, symbol}.restOnEveryFrame();

    // The print of the photo: hidden and silent on 1, handing back at 16.
    const Actions preview{lib, "ShootPrintPreview"};
    preview.at(1, [](Step1_Limelight&, engine::Clip& c) {
        c.stop();
        stopSound(SoundController_Limelight::SOUND_ROLL);
    });
    preview.doneAt(16, &Step1_Limelight::goAhead);
    // Pippa's pictures on the print and on the strip of photos.
    alwaysRests(lib, "ShootPoseStills");
    cameraPippa(lib);
}

void install(engine::SymbolLibrary& lib) {
    posingView(lib);
    zoomView(lib);
    cameraView(lib);
}

}  // namespace

LIMELIGHT_SYMBOL_SCRIPTS(install)
