// The frame actions of the clips the photo shoot drives. They are given to each
// instance as it appears (the stage meets every new clip before it shows its first
// frame, Step_Limelight::wireNewClips), and they reach the stage by walking up the tree.
#include <algorithm>

#include "audio/SoundController_Limelight.h"
#include "game/Limelight.h"
#include "game/StageSupport.h"
#include "stages/photo_shoot/Step1_Limelight.h"

namespace {

Step1_Limelight* stageOf(engine::Clip& c) { return dynamic_cast<Step1_Limelight*>(Step_Limelight::of(&c)); }

void rest(engine::Clip& c) { c.stop(); }

using stage_support::stopSound;

// A clip that only ever rests where it is sent.
void restOnEveryFrame(engine::Clip& c) {
    for (int f = 1; f <= c.totalFrames(); ++f) c.addFrameScript(f, rest);
    c.stop();
}

engine::Clip* childOf(engine::DisplayObject* parent, std::string_view name) {
    auto* box = engine::asContainer(parent);
    return box ? engine::asClip(box->childByName(name)) : nullptr;
}

// Each pose of a PippaPoses clip hands back to the stage at its end.
void wirePoses(engine::Clip& pippa) {
    for (const std::string& pose : Step1_Limelight::allPoses())
        if (int end = pippa.sectionEnd(pose))
            pippa.addFrameScript(end, [](engine::Clip& c) {
                c.stop();
                if (auto* s = stageOf(c)) s->posDone();
            });
}

}  // namespace

bool Step1_Limelight::firstTimeWired(engine::DisplayObject* o) { return wired_.first(o); }

void Step1_Limelight::wireClips() {
    if (engine::Clip* pop = clip("popMc"); pop && firstTimeWired(pop)) restOnEveryFrame(*pop);
    switch (currentFrame()) {
    case 1: wirePosingView(); break;
    case 2: wireZoomView(); break;
    case 3: wireCameraView(); break;
    default: break;
    }
}

void Step1_Limelight::wirePosingView() {
    if (engine::Clip* p = innerPippa(); p && firstTimeWired(p)) wirePoses(*p);
    for (const char* name : {"lights", "hand1"})
        if (engine::Clip* c = clip(name); c && firstTimeWired(c)) restOnEveryFrame(*c);

    if (engine::Clip* d = clip("director")) {
        if (firstTimeWired(d)) {
            d->addFrameScript(1, rest);
            if (d->currentFrame() == 1) d->stop();
        }
    }

    // The box shakes over frames 2 to 9 and comes back to rest.
    if (engine::Clip* b = clip("box"); b && firstTimeWired(b)) {
        b->addFrameScript(1, rest);
        if (b->currentFrame() == 1) b->stop();
        b->addFrameScript(3, [](engine::Clip& c) {
            if (auto* s = stageOf(c)) s->playEffects("bShake");
        });
        b->addFrameScript(9, [](engine::Clip& c) { c.gotoAndStop(1); });
    }

    // The dolly: rolling in (frame 2) ends in place with its wheel sound going; rolling
    // out (frame 4) silences the wheel and parks it again.
    if (engine::Clip* dolly = clip("camera")) {
        if (firstTimeWired(dolly)) restOnEveryFrame(*dolly);
        if (engine::Clip* roll = childOf(dolly, "mc"); roll && firstTimeWired(roll)) {
            if (dolly->currentFrame() == 2) {
                roll->addFrameScript(8, [](engine::Clip& c) {
                    c.stop();
                    auto* s = stageOf(c);
                    auto* d = engine::asClip(c.parent());
                    if (s) s->playEffects("wheel");
                    if (d) d->gotoAndStop(3);
                });
            } else if (dolly->currentFrame() == 4) {
                roll->addFrameScript(5, [](engine::Clip&) { stopSound(SoundController_Limelight::SOUND_WHEEL); });
                roll->addFrameScript(8, [](engine::Clip& c) {
                    c.stop();
                    if (auto* d = engine::asClip(c.parent())) d->gotoAndStop(1);
                });
            }
        }
    }

    // The reveal: the frame pops in, its sparkles go off at 4 with "done" at 5, and at
    // 14 it hands back.
    if (engine::Clip* frame = clip("frameMc")) {
        if (firstTimeWired(frame)) restOnEveryFrame(*frame);
        if (engine::Clip* mc = childOf(frame, "mc"); mc && firstTimeWired(mc)) {
            mc->addFrameScript(4, [](engine::Clip& c) {
                if (engine::Clip* sparkle = childOf(childOf(&c, "mc1"), "animMc")) sparkle->play();
            });
            mc->addFrameScript(5, [](engine::Clip& c) {
                if (auto* s = stageOf(c)) s->playEffects("done");
            });
            mc->addFrameScript(14, [](engine::Clip& c) {
                c.stop();
                if (auto* s = stageOf(c)) s->poseShown();
            });
            if (engine::Clip* sparkle = childOf(childOf(mc, "mc1"), "animMc"); sparkle && firstTimeWired(sparkle)) {
                sparkle->addFrameScript(1, rest);
                if (sparkle->currentFrame() == 1) sparkle->stop();
            }
            if (engine::Clip* pic = childOf(childOf(mc, "mc1"), "pippa1"); pic && firstTimeWired(pic)) pic->stop();
        }
    }
}

void Step1_Limelight::wireZoomView() {
    engine::Clip* zoom = clip("zoomMc");
    if (!zoom) return;
    if (firstTimeWired(zoom)) restOnEveryFrame(*zoom);
    engine::Clip* mc = zoomClip();
    if (mc && firstTimeWired(mc)) {
        mc->addFrameScript(1, rest);
        mc->addFrameScript(3, [](engine::Clip& c) {
            c.stop();
            if (auto* s = stageOf(c)) s->isZoom = true;
        });
        mc->addFrameScript(5, [](engine::Clip& c) {
            c.stop();
            if (auto* s = stageOf(c)) s->zoomOutDone();
        });
    }
    if (engine::Clip* p = zoomPippa(); p && firstTimeWired(p)) wirePoses(*p);
}

void Step1_Limelight::wireCameraView() {
    if (engine::Clip* c = clip("camera"); c && firstTimeWired(c)) wirePopCamera(*c, 12);
    if (engine::Clip* c = clip("camera2"); c && firstTimeWired(c)) wirePopCamera(*c, 11);
    for (const char* name : {"camera", "camera2"})
        if (engine::Clip* timer = childOf(clip(name), "timerMc"); timer && firstTimeWired(timer)) {
            // The count's little pulse plays once for each number.
            timer->addFrameScript(timer->totalFrames(), rest);
        }
    for (const char* name : {"photoMc", "tutorialMc"})
        if (engine::Clip* c = clip(name); c && firstTimeWired(c)) restOnEveryFrame(*c);

    // The print of the photo: hidden and silent on 1, handing back at 16.
    if (engine::Clip* preview = clip("camera1")) {
        if (firstTimeWired(preview)) {
            preview->addFrameScript(1, [](engine::Clip& c) {
                c.stop();
                stopSound(SoundController_Limelight::SOUND_ROLL);
            });
            if (preview->currentFrame() == 1) preview->stop();
            preview->addFrameScript(16, [](engine::Clip& c) {
                c.stop();
                if (auto* s = stageOf(c)) s->goAhead();
            });
        }
        auto* print = childOf(childOf(preview, "innerCamera"), "mc1");
        if (engine::Clip* pic = childOf(print, "pippaMc"); pic && firstTimeWired(pic)) restOnEveryFrame(*pic);
    }
    for (int n = 1; n <= 10; ++n)
        if (engine::Clip* pic = childOf(element("mc" + std::to_string(n)), "pippaMc"); pic && firstTimeWired(pic))
            restOnEveryFrame(*pic);

    if (engine::Clip* p = clip("pippa")) wireCameraPippa(*p);
}

// A press camera: ready on 2, pressed on 3, its shutter at 5, the flash at 6, the print
// at 8; it waits after the shot on `stopFrame`, and has gone at 15.
void Step1_Limelight::wirePopCamera(engine::Clip& camera, int stopFrame) {
    camera.addFrameScript(1, rest);
    if (camera.currentFrame() == 1) camera.stop();
    camera.addFrameScript(2, [](engine::Clip& c) {
        c.stop();
        if (auto* s = stageOf(c)) s->cameraAppeared(c.name());
    });
    camera.addFrameScript(3, rest);
    camera.addFrameScript(5, [](engine::Clip& c) {
        auto* s = stageOf(c);
        if (!s) return;
        // Two shutter sounds take turns.
        s->playEffects(s->camSndFlag == 0 ? "camera1" : "camera2");
        s->camSndFlag = 1 - s->camSndFlag;
    });
    camera.addFrameScript(6, [](engine::Clip& c) {
        if (auto* s = stageOf(c))
            if (engine::Clip* flash = s->clip("photoMc")) flash->gotoAndStop(2);
    });
    camera.addFrameScript(8, [](engine::Clip& c) {
        if (auto* s = stageOf(c)) s->appearFrame();
    });
    camera.addFrameScript(stopFrame, [](engine::Clip& c) {
        c.stop();
        if (auto* s = stageOf(c))
            if (engine::Clip* flash = s->clip("photoMc")) flash->gotoAndStop(1);
    });
    camera.addFrameScript(15, [](engine::Clip& c) {
        c.stop();
        if (auto* s = stageOf(c)) s->cameraGone(c.name());
    });
}

// Pippa on the camera view rests on each of her labels; her skips to a camera and back
// hand back on their third frame, as she lands (a slow walk would let the other
// camera's countdown run out meanwhile), her pose for a photo waits for the shutter
// and hands back at its end, and her final laugh opens the level-up panel on its
// second pass.
void Step1_Limelight::wireCameraPippa(engine::Clip& pippa) {
    if (firstTimeWired(&pippa)) restOnEveryFrame(pippa);
    const std::string label = pippa.currentLabel();
    if (engine::Clip* walk = childOf(&pippa, "walkMc"); walk && firstTimeWired(walk)) {
        const bool out = label == "goLeft" || label == "goRight";
        walk->addFrameScript(1, [](engine::Clip& c) {
            if (auto* s = stageOf(c)) s->playEffects("stopLaugh");
        });
        walk->addFrameScript(3, [out](engine::Clip& c) {
            c.stop();
            auto* s = stageOf(c);
            if (!s) return;
            if (out) s->PippaAct();
            else s->PippaReached();
        });
    }
    if (engine::Clip* pose = childOf(&pippa, "innerPippa"); pose && firstTimeWired(pose)) {
        for (const auto& [name, shutter, end] : cameraPoses()) {
            if (name != label) continue;
            pose->addFrameScript(shutter, [](engine::Clip& c) {
                c.stop();
                auto* s = stageOf(c);
                if (auto cam = s ? std::dynamic_pointer_cast<engine::Clip>(s->clickMc.lock()) : nullptr) cam->play();
            });
            pose->addFrameScript(end, [](engine::Clip& c) {
                c.stop();
                if (auto* s = stageOf(c)) s->posDone1();
            });
        }
    }
    if (engine::Clip* laugh = childOf(&pippa, "laughMc"); laugh && firstTimeWired(laugh)) {
        laugh->addFrameScript(11, [](engine::Clip& c) {
            auto* s = stageOf(c);
            if (!s || ++s->loopCnt != 2) return;
            s->playEffects("stopLaugh");
            s->showLevelUp();
        });
    }
}
