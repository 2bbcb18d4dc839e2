// The frame actions of the clips the film shoot drives, given to their symbols once, at
// load (game/StageActions.h): each acts only on this stage.
#include <algorithm>

#include "game/StageActions.h"
#include "game/StageSupport.h"
#include "game/SymbolScripts.h"
#include "stages/film_shoot/Step5_Limelight.h"

namespace {

using Actions = stage_support::StageActions<Step5_Limelight>;
using Done = Actions::Done;

// Pippa in the studio. The laugh and the clap count their passes on the stage's loopCnt
// and hand back on the second; the kiss ends by itself; the final laugh goes round until
// the panel opens.
void studioPippa(const Actions& p) {
    const engine::Timeline* t = p.timeline();
    if (!t) return;
    for (const char* still : {"normal", "viewLight", "viewCamera", "viewAction"}) p.stopAt(t->frameOfLabel(still));
    auto passes = [&](const char* label, Done done) {
        const int start = t->frameOfLabel(label);
        if (start <= 0) return;
        p.at(start + 8, [done](Step5_Limelight& s, engine::Clip& c) {
            if (++s.loopCnt < 2) return;
            c.stop();
            s.loopCnt = 0;
            (s.*done)();
        });
        const std::string l = label;
        p.at(t->sectionEnd(label), [l](Step5_Limelight&, engine::Clip& c) { c.gotoAndPlay(l); });
    };
    passes("laugh", &Step5_Limelight::laughDone);
    passes("clap", &Step5_Limelight::clapDone);
    if (const int kiss = t->frameOfLabel("kissAnim"); kiss > 0) {
        p.effectAt(kiss + 6, "kiss");
        p.doneAt(kiss + 15, &Step5_Limelight::kissDone);
    }
    if (t->frameOfLabel("endLaugh") > 0)
        p.at(t->sectionEnd("endLaugh"), [](Step5_Limelight&, engine::Clip& c) { c.gotoAndPlay("endLaugh"); });
}

// The director's calls: the word on one frame, then a stop and the stage's next step.
void directorCalls(engine::SymbolLibrary& lib) {
    struct Call {
        const char* label;
        const char* word;
        int wordFrame, endFrame;
        Done done;
    };
    static const Call calls[] = {{"lightDiag", "lights", 5, 13, &Step5_Limelight::lightDiagDone},
                                 {"cameraDiag", "camera", 7, 11, &Step5_Limelight::cameraDiagDone},
                                 {"actionDiag", "action", 5, 11, &Step5_Limelight::actionDiagDone}};
    const engine::Timeline* director = lib.timeline("FilmDirector");
    if (!director) return;
    for (const Call& c : calls) {
        const Actions line{lib, stage_support::symbolPlaced(*director, "diag", director->frameOfLabel(c.label))};
        if (line.symbol.empty()) continue;
        line.effectAt(c.wordFrame, c.word);
        line.doneAt(c.endFrame, c.done);
    }
}

// Pippa in the close-up: her body rests on whichever label it is sent to; the animation
// there plays and, for a walk, the step back to standing or a pose, hands back at its end.
void closeUpPippa(engine::SymbolLibrary& lib) {
    const Actions body{lib, "FilmZoomPippa"};
    const engine::Timeline* t = body.timeline();
    if (!t) return;
    body.restOnEveryFrame();
    for (const auto& [frame, label] : t->labels) {
        Done done = nullptr;
        if (label == "walkAnim") done = &Step5_Limelight::checkWalk;
        else if (label == "walkToNormal") done = &Step5_Limelight::canDoAhead;
        else if (std::find(Step5_Limelight::poses().begin(), Step5_Limelight::poses().end(), label) !=
                 Step5_Limelight::poses().end())
            done = &Step5_Limelight::posDone;
        const Actions anim{lib, stage_support::symbolPlaced(*t, "innerPippa1", frame)};
        const engine::Timeline* a = anim.timeline();
        if (!done || !a) continue;
        // A pose's symbol is shared with other views: only the one her body shows here.
        anim.at(a->totalFrames, [done, label = label](Step5_Limelight& s, engine::Clip& c) {
            auto* holder = engine::asClip(c.parent());
            if (c.name() != "innerPippa1" || !holder || holder->symbolName() != "FilmZoomPippa" ||
                holder->currentLabel() != label)
                return;
            c.stop();
            (s.*done)();
        });
    }
}

void install(engine::SymbolLibrary& lib) {
    studioPippa({lib, "FilmStudioPippa"});
    directorCalls(lib);

    // The operator starts the camera; at the end of it the camera rolls, with its sound.
    Actions{lib, "FilmCameraStart"}.at(8, [](Step5_Limelight& s, engine::Clip& c) {
        c.stop();
        auto* camera = engine::asClip(c.parent());
        s.playEffects("wheel");
        if (camera) camera->nextFrame();
    });

    const Actions board{lib, "FilmClapper"};
    board.doneAt(5, &Step5_Limelight::clapperCame);
    board.effectAt(12, "clapper");
    board.doneAt(17, &Step5_Limelight::clapperDone);

    const Actions zoom{lib, "FilmZoom"};
    zoom.stopAt(1);
    zoom.doneAt(3, &Step5_Limelight::startPippa);
    zoom.doneAt(5, &Step5_Limelight::cameraActDone);

    // The path: in the middle it rests; each walk says which side it is on unless the
    // focus is complete, and comes home to the middle at its end.
    const Actions path{lib, "FilmPath"};
    path.at(1, [](Step5_Limelight& s, engine::Clip& c) {
        c.stop();
        s.cameraPosDir = "center";
    });
    auto side = [](const char* dir) {
        return [dir](Step5_Limelight& s, engine::Clip&) {
            if (!s.endFlag) s.cameraPosDir = dir;
        };
    };
    path.at(2, side("left"));
    path.at(Step5_Limelight::rightWalkFrame, side("right"));
    for (int home : {Step5_Limelight::rightWalkFrame - 1, 70})
        path.at(home, [](Step5_Limelight&, engine::Clip& c) { c.gotoAndStop(1); });
    closeUpPippa(lib);

    // The viewfinder rests on every frame, the help on its first and last.
    for (const char* symbol : {"FilmViewfinder", "FilmHelp"}) {
        const Actions a{lib, symbol};
        const engine::Timeline* t = a.timeline();
        if (!t) continue;
        a.stopAt(1);
        a.stopAt(t->totalFrames);
        if (std::string(symbol) == "FilmViewfinder")
            for (int f = 2; f < t->totalFrames; ++f) a.stopAt(f);
    }
    Actions{lib, "FilmFocusBar"}.stopAt(1);
}

}  // namespace

LIMELIGHT_SYMBOL_SCRIPTS(install)
