// The frame actions of the clips the film shoot drives. They are given to each instance
// as it appears (the stage meets every new clip before it shows its first frame,
// Step_Limelight::wireNewClips), and they reach the stage by walking up the tree.
#include <algorithm>

#include "stages/film_shoot/Step5_Limelight.h"

namespace {

Step5_Limelight* stageOf(engine::Clip& c) { return dynamic_cast<Step5_Limelight*>(Step_Limelight::of(&c)); }

void stopAt(engine::Clip& c, int frame) {
    if (frame > 0) c.addFrameScript(frame, [](engine::Clip& k) { k.stop(); });
}

// Stops at `frame` and hands back to the stage.
void doneAt(engine::Clip& c, int frame, void (Step5_Limelight::*done)()) {
    c.addFrameScript(frame, [done](engine::Clip& k) {
        k.stop();
        if (auto* s = stageOf(k)) (s->*done)();
    });
}

void effectAt(engine::Clip& c, int frame, const char* name) {
    c.addFrameScript(frame, [name](engine::Clip& k) {
        if (auto* s = stageOf(k)) s->playEffects(name);
    });
}

}  // namespace

bool Step5_Limelight::firstTimeWired(engine::DisplayObject* o) { return wired_.first(o); }

void Step5_Limelight::wireStageClips() {
    if (engine::Clip* p = studioPippa(); p && firstTimeWired(p)) wireStudioPippa(*p);
    if (engine::Clip* d = clip("director")) wireDirector(*d);

    // The operator starts the camera; at the end of it the camera rolls, with its sound.
    if (engine::Clip* start = childClip(clip("camera"), "mc"); start && firstTimeWired(start)) {
        if (auto* cam = engine::asClip(start->parent()); cam && cam->currentFrame() == 2)
            start->addFrameScript(8, [](engine::Clip& c) {
                c.stop();
                auto* s = stageOf(c);
                auto* camera = engine::asClip(c.parent());
                if (s) s->playEffects("wheel");
                if (camera) camera->nextFrame();
            });
    }

    if (engine::Clip* board = childClip(clip("clapperMc"), "mc"); board && firstTimeWired(board)) {
        doneAt(*board, 5, &Step5_Limelight::clapperCame);
        effectAt(*board, 12, "clapper");
        doneAt(*board, 17, &Step5_Limelight::clapperDone);
    }
    wireCloseUp();
}

// The laugh and the clap count their passes on the stage's loopCnt and hand back on the
// second; the kiss ends by itself; the final laugh goes round until the panel opens.
void Step5_Limelight::wireStudioPippa(engine::Clip& p) {
    for (const char* still : {"normal", "viewLight", "viewCamera", "viewAction"}) stopAt(p, p.frameOfLabel(still));
    auto passes = [&p](const char* label, void (Step5_Limelight::*done)()) {
        const int start = p.frameOfLabel(label);
        if (start <= 0) return;
        p.addFrameScript(start + 8, [done](engine::Clip& c) {
            auto* s = stageOf(c);
            if (!s || ++s->loopCnt < 2) return;
            c.stop();
            s->loopCnt = 0;
            (s->*done)();
        });
        const std::string l = label;
        p.addFrameScript(p.sectionEnd(label), [l](engine::Clip& c) { c.gotoAndPlay(l); });
    };
    passes("laugh", &Step5_Limelight::laughDone);
    passes("clap", &Step5_Limelight::clapDone);
    if (const int kiss = p.frameOfLabel("kissAnim"); kiss > 0) {
        effectAt(p, kiss + 6, "kiss");
        doneAt(p, kiss + 15, &Step5_Limelight::kissDone);
    }
    if (p.frameOfLabel("endLaugh") > 0)
        p.addFrameScript(p.sectionEnd("endLaugh"), [](engine::Clip& c) { c.gotoAndPlay("endLaugh"); });
}

// Each call: the word on one frame, then a stop and the stage's next step.
void Step5_Limelight::wireDirector(engine::Clip& director) {
    struct Call {
        const char* label;
        const char* word;
        int wordFrame, endFrame;
        void (Step5_Limelight::*done)();
    };
    static const Call calls[] = {{"lightDiag", "lights", 5, 13, &Step5_Limelight::lightDiagDone},
                                 {"cameraDiag", "camera", 7, 11, &Step5_Limelight::cameraDiagDone},
                                 {"actionDiag", "action", 5, 11, &Step5_Limelight::actionDiagDone}};
    engine::Clip* line = childClip(&director, "diag");
    if (!line) return;
    const std::string label = director.currentLabel();
    for (const Call& c : calls)
        if (label == c.label && firstTimeWired(line)) {
            effectAt(*line, c.wordFrame, c.word);
            doneAt(*line, c.endFrame, c.done);
        }
}

void Step5_Limelight::wireCloseUp() {
    if (engine::Clip* z = clip("cameraZoom"); z && firstTimeWired(z)) {
        stopAt(*z, 1);
        doneAt(*z, 3, &Step5_Limelight::startPippa);
        doneAt(*z, 5, &Step5_Limelight::cameraActDone);
    }
    // The path: in the middle it rests; each walk says which side it is on unless the
    // focus is complete, and comes home to the middle at its end.
    if (engine::Clip* p = path(); p && firstTimeWired(p)) {
        p->addFrameScript(1, [](engine::Clip& c) {
            c.stop();
            if (auto* s = stageOf(c)) s->cameraPosDir = "center";
        });
        auto side = [](const char* dir) {
            return [dir](engine::Clip& c) {
                if (auto* s = stageOf(c); s && !s->endFlag) s->cameraPosDir = dir;
            };
        };
        p->addFrameScript(2, side("left"));
        p->addFrameScript(rightWalkFrame, side("right"));
        for (int home : {rightWalkFrame - 1, 70})
            p->addFrameScript(home, [](engine::Clip& c) { c.gotoAndStop(1); });
    }
    // Her body rests on whichever label it is sent to; the animation there plays.
    if (engine::Clip* b = body(); b && firstTimeWired(b))
        for (int f = 1; f <= b->totalFrames(); ++f) stopAt(*b, f);
    if (engine::Clip* a = bodyAnimation(); a && firstTimeWired(a)) {
        const std::string label = body()->currentLabel();
        void (Step5_Limelight::*done)() = nullptr;
        if (label == "walkAnim") done = &Step5_Limelight::checkWalk;
        else if (label == "walkToNormal") done = &Step5_Limelight::canDoAhead;
        else if (std::find(poses().begin(), poses().end(), label) != poses().end()) done = &Step5_Limelight::posDone;
        if (done) doneAt(*a, a->totalFrames(), done);
    }
    for (const char* name : {"Dpatch", "tutMc"})
        if (engine::Clip* c = clip(name); c && firstTimeWired(c)) {
            stopAt(*c, 1);
            stopAt(*c, c->totalFrames());
            if (std::string(name) == "Dpatch")
                for (int f = 2; f < c->totalFrames(); ++f) stopAt(*c, f);
        }
    if (engine::Clip* bar = focusBar(); bar && firstTimeWired(bar)) stopAt(*bar, 1);
}
