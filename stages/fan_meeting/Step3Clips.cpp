// The frame actions of the clips the fan meeting drives. They are given to each
// instance as it appears: the stage meets every new clip before it shows its first frame
// (Step_Limelight::wireNewClips), whether the stage or another clip's frame action made
// it, so a first frame's actions run on the tick the clip appears. They reach the stage
// by walking up the tree.
//
// An animation at a label lives in one of two ways: a label spanning several frames is
// the animation itself (its frame f is the label's frame + f - 1); a one-frame label
// holds it as a child (`mc` for the bus and the fans, `innerPippa` for Pippa's figures).
#include <algorithm>
#include <functional>

#include "audio/SoundController_Limelight.h"
#include "game/StageSupport.h"
#include "stages/fan_meeting/Step3_Limelight.h"

using SC = SoundController_Limelight;

namespace {

using stage_support::stopSound;

// Null when the clip is under no stage or under a stage of another kind, so the frame actions test
// the result before they use it.
Step3_Limelight* stageOf(engine::Clip& c) { return dynamic_cast<Step3_Limelight*>(Step_Limelight::of(&c)); }

// Looks one level down only. Deeper clips are reached by nesting calls, as in childOf(childOf(hud,
// "hint"), "hint1").
engine::Clip* childOf(engine::DisplayObject* parent, std::string_view name) {
    auto* box = engine::asContainer(parent);
    return box ? engine::asClip(box->childByName(name)) : nullptr;
}

void rest(engine::Clip& c) { c.stop(); }

// Turns a clip into a set of still pictures: whichever frame it is sent to, it stays there. The
// last stop deals with the frame it is already on.
void restOnEveryFrame(engine::Clip& c) {
    for (int f = 1; f <= c.totalFrames(); ++f) c.addFrameScript(f, rest);
    c.stop();
}

// Where one label's animation is, and how to put actions on its frames.
struct Anim {
    engine::Clip* clip = nullptr;
    // For a label spanning frames this is the label's own frame, for a child it is 1. With a label
    // at frame 30, the animation's frame 4 is the clip's frame 33; in a child it is simply 4.
    int base = 1;        // the clip's frame that is the animation's frame 1
    bool fresh = false;  // a child just made, which may have shown its frame 1 unwired

    void at(int f, engine::FrameScript fn) const {
        if (!clip || !fn) return;
        // Made inside a clip made at the same time, it was not met on its own and has run
        // its frame 1 already; met, its frame 1 runs after the wiring.
        if (fresh && f == 1 && clip->currentFrame() == 1 && !clip->frameScriptsDue()) fn(*clip);
        // Added even when fn has just been run above, because later passes through frame 1 need it
        // too.
        clip->addFrameScript(base + f - 1, std::move(fn));
    }
    // Stops there and hands over.
    void done(int f, std::function<void(Step3_Limelight&, engine::Clip&)> fn) const {
        // The stop comes before fn, because fn may send this same clip to another label and start
        // it playing; a stop afterwards would freeze the new animation on its first frame. The
        // clip stops even where no stage is found.
        at(f, [fn](engine::Clip& c) {
            c.stop();
            if (auto* s = stageOf(c)) fn(*s, c);
        });
    }
    void effect(int f, std::string name) const {
        at(f, [name](engine::Clip& c) {
            if (auto* s = stageOf(c)) s->playEffects(name);
        });
    }
    void stopsSound(int f, int id) const {
        at(f, [id](engine::Clip&) { stopSound(id); });
    }
    // Jumps back to the animation's label "fr_loop".
    static void loopBack(engine::Clip& c) {
        // Without that label the clip is left alone and plays on past the test.
        if (c.hasLabel("fr_loop")) c.gotoAndPlay("fr_loop");
    }
};

// How an animation ends. Rests holds its first frame. Loops returns to the start, which a child
// clip does by itself when left playing. Scripted leaves the ending to the section's own actions;
// where the label spans frames, a rest on its last frame also keeps the clip from running on into
// the next label.
enum class End { Rests, Loops, Scripted };

// One label of a clip and what to put on it. wire may be null when the kind of end is all the
// label needs.
struct Section {
    const char* label;
    End end;
    std::function<void(const Anim&)> wire;
};

// The fan that owns a clip (the clip itself or the nearest fan above it).
Customer* fanOf(engine::Clip& c) {
    // The search starts at the clip itself, since a label spanning frames plays on the fan, while
    // a one-frame label plays on a child below it. The cast rests on the tag alone, so no other
    // class may carry kFanTag.
    for (engine::DisplayObject* o = &c; o; o = o->parent())
        if (o->tag() == Customer::kFanTag) return static_cast<Customer*>(o);
    return nullptr;
}

}  // namespace

// For each pose, the frame where it holds for the photo and the one where it hands back: pos1Anim
// holds on 7 and ends on 15. The table is static, so references into it stay good after the call.
const std::array<Step3_Limelight::Pose, 4>& Step3_Limelight::poseFrames() {
    static const std::array<Pose, 4> frames = {{{"pos1Anim", 7, 15}, {"pos2Anim", 5, 11}, {"pos3Anim", 7, 15},
                                                {"pos4Anim", 7, 13}}};
    return frames;
}

namespace {

// Whether wireSections would find nothing to wire: the clip has had its own frame actions
// and the child it shows now (if any) has had its own.
bool nothingNew(engine::Clip* owner, std::string_view childName, const stage_support::WiredOnce& ownerOnce,
                const stage_support::WiredOnce& childOnce) {
    if (!owner) return true;
    // An owner not met before needs its own frames wired, whatever child it is showing.
    if (!ownerOnce.seen(owner)) return false;
    engine::Clip* mc = childOf(owner, childName);
    return !mc || childOnce.seen(mc);
}

// Wires the sections of one clip: those spanning frames once per clip, those held as a
// child once per child instance, when the clip is on them.
void wireSections(engine::Clip* owner, std::string_view childName, const std::vector<Section>& sections,
                  stage_support::WiredOnce& ownerOnce, stage_support::WiredOnce& childOnce) {
    if (!owner) return;
    // Asked once and kept for the whole loop: asking marks the owner as met, so a second call
    // would say no and the later sections would go without their actions.
    const bool ownerFirst = ownerOnce.first(owner);
    // The rest given to frame 1 below may come too late for a clip already standing there, so it
    // is stopped by hand.
    if (ownerFirst && owner->currentFrame() == 1 && owner->frameOfLabel("blank") == 1) owner->stop();
    for (const Section& s : sections) {
        const int start = owner->frameOfLabel(s.label);
        // A label this clip lacks is skipped, which lets one list serve clips that carry different
        // sets of labels.
        if (start <= 0) continue;
        const int end = owner->sectionEnd(s.label);
        // The label spans frames, so its actions go on the owner once and serve every later visit.
        // For a label on frames 12 to 20, Loops puts a jump to 12 on frame 20, Rests a stop on 12,
        // and Scripted a stop on 20.
        if (end > start) {
            if (!ownerFirst) continue;
            if (s.wire) s.wire(Anim{owner, start, false});
            if (s.end == End::Rests) owner->addFrameScript(start, rest);
            else if (s.end == End::Loops) owner->addFrameScript(end, [start](engine::Clip& c) { c.gotoAndPlay(start); });
            else owner->addFrameScript(end, rest);
            continue;
        }
        if (ownerFirst) owner->addFrameScript(start, rest);
        // The child belongs to the label the owner is on now. This test must come before
        // childOnce.first: otherwise a section for another label could mark the child as met, and
        // its own section would then pass it over.
        if (owner->currentLabel() != s.label) continue;
        engine::Clip* mc = childOf(owner, childName);
        if (!mc || !childOnce.first(mc)) continue;
        if (s.wire) s.wire(Anim{mc, 1, true});
        if (s.end == End::Rests) mc->addFrameScript(1, rest);
        // Stops a child that is already on frame 1, for which the action just added may come too
        // late.
        if (s.end == End::Rests && mc->currentFrame() == 1) mc->stop();
    }
}

// A pose: it stops for the photo, and hands back at its end. Its frames count from the
// pose clip's own first frame.
void wirePose(engine::Clip& pose, const Step3_Limelight::Pose& p) {
    // The usual photo is a relay. The pose stops here and plays the camera; the camera's frame 13
    // calls appearFrame; the print's frame 20 plays the pose on; the pose's last frame calls
    // checkComplete1. With isCust3 set the camera is left out, and frame 21 of the photographer's
    // actAnim plays the pose on instead.
    pose.addFrameScript(p.hold, [](engine::Clip& c) {
        c.stop();
        auto* s = stageOf(c);
        // For a photographer the fan's own shot plays her on; for the camera, the camera.
        if (s && !s->isCust3)
            if (engine::Clip* cam = s->clip("camera")) cam->play();
    });
    // A clip shorter than the table says still hands back: with last at 15 and only 13 frames, the
    // action goes on 13. On a frame the clip does not have it would never run.
    pose.addFrameScript(std::min(p.last, pose.totalFrames()), [](engine::Clip& c) {
        c.stop();
        if (auto* s = stageOf(c)) s->checkComplete1();
    });
}

}  // namespace

// True only after a first wiring, and only while the tree, the count of frame entries, the stage's
// frame and the list of fans are all as they were then. Frame entries count because a clip that
// changes frame can show a child not met before.
bool Step3_Limelight::wiredAsNow() const {
    const WiringKey& k = wiredKey_;
    return wiredOnce_ && k.tree == treeVersion() && k.frameEntries == engine::Clip::frameEntries() &&
           k.frame == currentFrame() && k.fans == custArray2;
}

void Step3_Limelight::wireStageClips() {
    // Wiring gives frame actions to clips the first time it meets them; where nothing moved
    // since the last time there is nothing it has not met.
    if (wiredAsNow()) return;
    // The key is taken before the wiring starts. Wiring can run a frame action at once, and
    // whatever that moves then differs from the key, so the next call looks again.
    wiredOnce_ = true;
    wiredKey_.tree = treeVersion();
    wiredKey_.frameEntries = engine::Clip::frameEntries();
    wiredKey_.frame = currentFrame();
    wiredKey_.fans = custArray2;
    if (currentFrame() == 1) wireArrival();
    else wirePlay();
}

// ---------------------------------------------------------------- the arrival view

void Step3_Limelight::wireArrival() {
    // The call to first marks the clip, so it stands last in the condition, after the null test,
    // and is asked once per instance. The same pattern guards the clips wired by hand below.
    if (engine::Clip* pop = clip("popMc"); pop && wired_.first(pop)) {
        pop->addFrameScript(1, [](engine::Clip& c) {
            c.stop();
            c.setMouseEnabled(false);
            c.setMouseChildren(false);
        });
        pop->addFrameScript(9, rest);
        pop->addFrameScript(16, [](engine::Clip& c) {
            c.stop();
            if (auto* s = stageOf(c)) s->popUpGone();
        });
        if (pop->currentFrame() == 1) pop->stop();
    }
    if (engine::Clip* mc = childOf(clip("popMc"), "mc"); mc && wired_.first(mc)) restOnEveryFrame(*mc);

    wireSections(clip("car"), "mc",
                 {{"blank", End::Rests, nullptr},
                  {"comeAnim", End::Scripted,
                   [](const Anim& a) {
                       a.effect(1, "horn");
                       a.effect(3, "car");
                       a.stopsSound(11, SC::SOUND_CAR);
                       a.effect(15, "Dopen");
                       a.done(18, [](Step3_Limelight& s, engine::Clip&) { s.carArrived(); });
                   }},
                  {"outAnim", End::Scripted,
                   [](const Anim& a) {
                       a.effect(1, "carLeft");
                       a.done(10, [](Step3_Limelight& s, engine::Clip&) { s.carGone(); });
                   }}},
                 sectionsWired_, wired_);
    // The play view wires its pippa as well. An instance already met is not given its actions
    // twice, while a new one is wired when it appears.
    if (engine::Clip* p = clip("pippa")) wireFigure(*p, true);
}

// ---------------------------------------------------------------- the play view

void Step3_Limelight::wirePlay() {
    // Only the figure named pippa gets the centre's sections; pippa1 and pippa2 get the ones for
    // the counters. Those not present in the current view are skipped.
    for (const char* name : {"pippa", "pippa1", "pippa2"})
        if (engine::Clip* p = clip(name)) wireFigure(*p, std::string(name) == "pippa");
    for (const std::string& name : custArray2)
        if (Customer* f = fan(name)) wireFan(*f);
    wireCamera();

    for (const char* name : {"hud1", "hud2"}) {
        engine::Clip* hud = clip(name);
        if (!hud) continue;
        if (wired_.first(hud)) restOnEveryFrame(*hud);
        if (engine::Clip* hint = childOf(childOf(hud, "hint"), "hint1"); hint && wired_.first(hint)) restOnEveryFrame(*hint);
        // The broken heart: its sound, then the fan leaves.
        if (hud->currentFrame() == 2)
            if (engine::Clip* heart = childOf(hud, "mc"); heart && wired_.first(heart)) {
                // Marked fresh, so the break sound is still heard if the heart ran its frame 1
                // before it was met here. The script carries the hud's name, so resetCustomer1 is
                // told which of the two huds lost its heart.
                const Anim a{heart, 1, true};
                a.effect(1, "break");
                const std::string hudName = name;
                a.done(13, [hudName](Step3_Limelight& s, engine::Clip&) { s.resetCustomer1(hudName); });
            }
    }
    for (const char* name : {"tutorialMc", "photoMc", "photoFrameMc"})
        if (engine::Clip* c = clip(name); c && wired_.first(c)) restOnEveryFrame(*c);
    // The trail bursts once on frame 2 and then shows nothing.
    if (engine::Clip* trail = clip("scoreTrail"); trail && wired_.first(trail)) restOnEveryFrame(*trail);
    if (engine::Clip* burst = childOf(clip("scoreTrail"), "mc"); burst && wired_.first(burst))
        burst->addFrameScript(burst->totalFrames(), rest);
    // The printed photo: the sparkle comes at 7; at 20 the pose goes on and the print goes.
    if (engine::Clip* photo = childOf(clip("photoFrameMc"), "mc"); photo && wired_.first(photo)) {
        photo->addFrameScript(1, rest);
        if (photo->currentFrame() == 1) photo->stop();
        photo->addFrameScript(7, [](engine::Clip& c) {
            if (engine::Clip* sparkle = childOf(childOf(&c, "mc1"), "animMc")) {
                sparkle->setVisible(true);
                sparkle->gotoAndPlay(1);
            }
        });
        photo->addFrameScript(20, [](engine::Clip& c) {
            c.stop();
            auto* s = stageOf(c);
            if (!s) return;
            // Plays on the pose that has been standing on its hold frame since the photo was
            // taken.
            if (engine::Clip* pose = childOf(s->figure(), "innerPippa")) pose->play();
            // Comes last because this clip sits inside photoFrameMc, and sending that to another
            // frame can take this clip off the stage.
            if (engine::Clip* frame = s->clip("photoFrameMc")) frame->gotoAndStop(1);
        });
    }
    // The picture within the print stays on whichever frame it is given, so it cannot run through
    // the others.
    if (engine::Clip* pic = childOf(childOf(childOf(clip("photoFrameMc"), "mc"), "mc1"), "pippaMc"); pic && wired_.first(pic))
        restOnEveryFrame(*pic);
}

// ---------------------------------------------------------------- Pippa's figures

void Step3_Limelight::wireFigure(engine::Clip& fig, bool centre) {
    // Leaves before the list of sections is built, which would otherwise be made anew for every
    // figure at each wiring pass.
    if (nothingNew(&fig, "innerPippa", sectionsWired_, wired_)) return;
    // The look loops, but only the pass that raises loopCnt1 from 0 to 1 starts the special act;
    // later passes make it 2, 3 and so on and do nothing. The count is not put back here.
    auto look = [](int frame) {
        return [frame](const Anim& a) {
            a.at(frame, [](engine::Clip& c) {
                auto* s = stageOf(c);
                if (s && ++s->loopCnt1 == 1) s->startSpecialAct();
            });
        };
    };
    std::vector<Section> sections = {{"blank", End::Rests, nullptr}, {"normal", End::Loops, nullptr}};
    if (centre) {
        sections.push_back({"popAnim", End::Scripted, [](const Anim& a) {
                                a.done(5, [](Step3_Limelight& s, engine::Clip&) { s.PippaPopDone(); });
                            }});
        sections.push_back({"talkAnim", End::Scripted, [](const Anim& a) {
                                a.effect(7, "talk");
                                a.effect(41, "stopTalk");
                                a.done(47, [](Step3_Limelight& s, engine::Clip&) { s.talkDone(); });
                            }});
        sections.push_back({"lookLeft", End::Loops, look(11)});
        sections.push_back({"lookRight", End::Loops, look(10)});
        for (const char* walk : {"goleft", "goright"})
            sections.push_back({walk, End::Scripted, [](const Anim& a) {
                                    a.stopsSound(1, SC::SOUND_LAUGH);
                                    a.done(3, [](Step3_Limelight& s, engine::Clip&) { s.PippaAct(); });
                                }});
        sections.push_back({"laughLeft", End::Loops, nullptr});
        sections.push_back({"laughRight", End::Loops, nullptr});
        // The final laugh counts its passes; the panel opens on the second.
        sections.push_back({"endLaugh1", End::Loops, [](const Anim& a) {
                                // The first pass raises the count to 1 and frame 11 does nothing;
                                // the second makes it 2 and opens the panel; a third makes it 3,
                                // so the panel is not opened again. This needs wowCount[0] to be 0
                                // when the laugh begins, and fan 1's reactions use the same
                                // counter.
                                a.at(1, [](engine::Clip& c) {
                                    if (auto* s = stageOf(c)) ++s->wowCount[0];
                                });
                                a.at(11, [](engine::Clip& c) {
                                    if (auto* s = stageOf(c); s && s->wowCount[0] == 2) s->showLevelUp();
                                });
                            }});
    } else {
        sections.push_back({"selfieAnim", End::Scripted, [](const Anim& a) {
                                a.done(20, [](Step3_Limelight& s, engine::Clip& c) {
                                    if (engine::Clip* f = s.figure()) Customer::showLabel(*f, "normal");
                                });
                            }});
        sections.push_back({"interviewAnim", End::Scripted, [](const Anim& a) {
                                a.done(47, [](Step3_Limelight& s, engine::Clip& c) {
                                    // The interview is scored here, on the figure's clip: the
                                    // interviewer's own actAnim loops and has no action that
                                    // scores or ends it.
                                    s.updateScoreBar("cust", 1);
                                    s.interviewDone(c);
                                });
                            }});
        sections.push_back({"laugh", End::Loops, nullptr});
        sections.push_back({"goout", End::Scripted, [](const Anim& a) {
                                a.stopsSound(1, SC::SOUND_LAUGH);
                                a.done(3, [](Step3_Limelight& s, engine::Clip&) { s.checkComplete(); });
                            }});
    }
    // Both kinds of figure can pose. wirePose is given the clip without its base, so the table's
    // frames are used as they stand.
    for (const auto& p : poseFrames())
        sections.push_back({p.label, End::Scripted, [&p](const Anim& a) {
                                if (a.clip) wirePose(*a.clip, p);
                            }});
    wireSections(&fig, "innerPippa", sections, sectionsWired_, wired_);
}

// ---------------------------------------------------------------- the fans

void Step3_Limelight::wireFan(Customer& f) {
    const int n = f.number();
    // Number 0 means the element's name is not that of a fan; it has no row of its own in the
    // table below and no sounds, so it is left unwired.
    if (n == 0 || nothingNew(&f, "mc", sectionsWired_, wired_)) return;
    const std::string num = std::to_string(n);
    // Arrival variants by fan: "appear" on one frame, the greeting from the last.
    static const int arrival[11][2] = {{0, 0}, {3, 5}, {3, 4}, {5, 6}, {2, 5}, {3, 5},
                                       {3, 4}, {5, 6}, {2, 5}, {3, 5}, {3, 4}};
    // Row 0 only fills the place of the missing fan 0, so that the fan's number is the index. Fan
    // 3, for example, sounds "appear" on frame 5 and goes over to its greeting on 6.
    const int appearAt = arrival[n][0], greetAt = arrival[n][1];
    std::vector<Section> sections = {
        {"blank", End::Rests, nullptr},
        {"comein", End::Scripted,
         [appearAt, greetAt](const Anim& a) {
             a.effect(appearAt, "appear");
             // Arrival leads straight into specialAnim without asking the stage; the stage hears
             // of the fan when that greeting ends and specialAnimDone is called.
             a.at(greetAt, [](engine::Clip& c) {
                 c.stop();
                 if (Customer* fan = fanOf(c)) Customer::showLabel(*fan, "specialAnim");
             });
         }},
        {"normal", End::Loops, nullptr},
        {"watch", End::Loops, nullptr},
        {"tense", End::Loops, nullptr},
        {"angry", End::Loops, nullptr},
        {"goout", End::Scripted, [](const Anim& a) {
             a.done(4, [](Step3_Limelight& s, engine::Clip& c) {
                 if (Customer* fan = fanOf(c)) s.freeMyPlace(*fan);
             });
         }},
        {"notServed", End::Scripted, [](const Anim& a) {
             a.done(7, [](Step3_Limelight& s, engine::Clip& c) {
                 if (Customer* fan = fanOf(c)) s.freeMyPlace(*fan);
             });
         }},
    };
    auto greetDone = [](Step3_Limelight& s, engine::Clip& c) {
        if (Customer* fan = fanOf(c)) s.specialAnimDone(*fan);
    };
    // A pass test: the fan's own pass counter, and what happens when it is reached.
    auto passes = [n](int target, bool hand) {
        // With a target of 2 the first arrival counts 1 and jumps back to fr_loop; the second
        // counts 2, clears the counter and lets the clip play on. A target of 1 passes at the
        // first arrival. With hand set, passing also reports the greeting as done; the clip is not
        // stopped here.
        return [n, target, hand](engine::Clip& c) {
            auto* s = stageOf(c);
            if (!s) return;
            if (++s->custPass[n] >= target) {
                s->custPass[n] = 0;
                if (hand)
                    if (Customer* fan = fanOf(c)) s->specialAnimDone(*fan);
            } else {
                Anim::loopBack(c);
            }
        };
    };
    auto success = [](Step3_Limelight& s, engine::Clip&) { s.updateScoreBar("cust", 1); };
    auto finished = [](Step3_Limelight& s, engine::Clip& c) {
        if (Customer* fan = fanOf(c)) s.actDone(*fan);
    };
    const int laughId = laughSound(n);
    // Reaction counters: wowCount for fan 1, wowCount5 / 1 for fan 5, ...
    auto counts = [](int idx) {
        return [idx](engine::Clip& c) {
            if (auto* s = stageOf(c)) ++s->wowCount[idx];
        };
    };
    auto counted = [](int idx, std::function<void(Step3_Limelight&, engine::Clip&)> then) {
        // Works together with counts on frame 1 of the same animation, which must have raised the
        // counter. At 0 nothing is called, and the clip stays where done has stopped it.
        return [idx, then](Step3_Limelight& s, engine::Clip& c) {
            if (s.wowCount[idx] < 1) return;
            // Cleared before going on, because `then` may start an animation that counts on the
            // same index, as fan 1's happyAnim does when it leads to laugh. Cleared afterwards,
            // that new count could be lost.
            s.wowCount[idx] = 0;
            then(s, c);
        };
    };

    // Whatever the kind, the greeting ends in specialAnimDone and the last reaction in actDone.
    // The kinds differ in the steps between and in where the point is scored.
    switch (f.kind()) {
    case Customer::Kind::Selfie: {
        // The index must match between the counting on frame 1 and the test at the end. Fan 1 uses
        // 0 for both reactions, fan 5 uses 5 and then 1, and any other selfie fan uses 2 for both.
        const int happyIdx = n == 1 ? 0 : n == 5 ? 5 : 2;
        const int laughIdx = n == 1 ? 0 : n == 5 ? 1 : 2;
        sections.push_back({"specialAnim", End::Scripted, [num, passes, greetDone](const Anim& a) {
                                a.effect(7, "cust" + num);
                                a.at(12, passes(1, false));
                                a.done(21, greetDone);
                            }});
        // A selfie fan goes from here to happyAnim, then to laugh, and only the end of laugh calls
        // actDone. The figure is set laughing at the same moment as the score.
        sections.push_back({"actAnim", End::Scripted, [success](const Anim& a) {
                                a.effect(11, "camera1");
                                a.done(22, [success](Step3_Limelight& s, engine::Clip& c) {
                                    success(s, c);
                                    s.playEffects("laugh");
                                    if (engine::Clip* fig = s.figure()) Customer::showLabel(*fig, "laugh");
                                    if (Customer* fan = fanOf(c)) Customer::showLabel(*fan, "happyAnim");
                                });
                            }});
        sections.push_back({"happyAnim", End::Scripted, [=](const Anim& a) {
                                a.at(1, counts(happyIdx));
                                a.done(9, counted(happyIdx, [num](Step3_Limelight& s, engine::Clip& c) {
                                           s.playEffects("laugh" + num);
                                           if (Customer* fan = fanOf(c)) Customer::showLabel(*fan, "laugh");
                                       }));
                            }});
        sections.push_back({"laugh", End::Scripted, [=](const Anim& a) {
                                a.at(1, counts(laughIdx));
                                a.done(11, counted(laughIdx, [laughId, finished](Step3_Limelight& s, engine::Clip& c) {
                                           stopSound(laughId);
                                           finished(s, c);
                                       }));
                            }});
        break;
    }
    // There is no separate reaction for this kind: the laugh is part of actAnim, so the score and
    // actDone both come on frame 53, in that order.
    case Customer::Kind::Autograph:
        sections.push_back({"specialAnim", End::Scripted, [num, passes](const Anim& a) {
                                a.effect(9, "cust" + num);
                                a.at(26, passes(1, true));
                            }});
        sections.push_back({"actAnim", End::Scripted, [=](const Anim& a) {
                                a.effect(27, "laugh");
                                a.effect(27, "laugh" + num);
                                a.at(49, passes(1, false));
                                a.effect(50, "stopLaugh");
                                a.stopsSound(51, laughId);
                                a.done(53, [success, finished](Step3_Limelight& s, engine::Clip& c) {
                                    success(s, c);
                                    finished(s, c);
                                });
                            }});
        break;
    case Customer::Kind::Photographer:
        sections.push_back({"specialAnim", End::Scripted, [num, passes](const Anim& a) {
                                a.effect(5, "cust" + num);
                                a.at(12, passes(1, true));
                            }});
        sections.push_back({"actAnim", End::Scripted, [success](const Anim& a) {
                                a.effect(13, "camera1");
                                // This is the shot that releases the held pose, in place of the
                                // camera. It looks for the pose in the centre figure, pippa, and
                                // does nothing if that shows no innerPippa.
                                a.at(21, [](engine::Clip& c) {
                                    auto* s = stageOf(c);
                                    if (engine::Clip* pose = s ? childOf(s->clip("pippa"), "innerPippa") : nullptr) pose->play();
                                });
                                a.done(30, [success](Step3_Limelight& s, engine::Clip& c) {
                                    success(s, c);
                                    if (Customer* fan = fanOf(c)) Customer::showLabel(*fan, "happyAnim");
                                });
                            }});
        sections.push_back({"happyAnim", End::Scripted, [=](const Anim& a) {
                                a.effect(1, "laugh" + num);
                                a.stopsSound(15, laughId);
                                a.done(20, finished);
                            }});
        break;
    case Customer::Kind::Interviewer: {
        // Fan 4 counts on 3, fan 9 on 4 and any other interviewer on 5, so that laughs running at
        // the same time keep separate counts.
        const int laughIdx = n == 4 ? 3 : n == 9 ? 4 : 5;
        sections.push_back({"specialAnim", End::Scripted, [num, passes, greetDone](const Anim& a) {
                                a.effect(7, "cust" + num);
                                // The only greeting that is repeated: it passes frame 14 on the
                                // second arrival and reaches its end on 26 after that.
                                a.at(14, passes(2, false));
                                a.done(26, greetDone);
                            }});
        sections.push_back({"actAnim", End::Loops, nullptr});
        sections.push_back({"laugh", End::Scripted, [=](const Anim& a) {
                                a.at(1, counts(laughIdx));
                                a.done(17, counted(laughIdx, [laughId, finished](Step3_Limelight& s, engine::Clip& c) {
                                           stopSound(laughId);
                                           finished(s, c);
                                       }));
                            }});
        break;
    }
    // A fan of kind None keeps just the common labels, such as comein, normal and goout.
    default: break;
    }
    wireSections(&f, "mc", sections, sectionsWired_, wired_);
}

// ---------------------------------------------------------------- the camera

void Step3_Limelight::wireCamera() {
    engine::Clip* cam = clip("camera");
    if (!cam) return;
    // Guards the camera's own frames only. The timer below is asked about at every wiring pass,
    // since it can appear after the camera has been wired.
    if (wired_.first(cam)) {
        auto timerIdle = [](engine::Clip& c) {
            if (engine::Clip* t = childOf(&c, "timerMc")) t->gotoAndStop("fr_1");
        };
        cam->addFrameScript(1, [timerIdle](engine::Clip& c) {
            c.stop();
            timerIdle(c);
        });
        cam->addFrameScript(2, [timerIdle](engine::Clip& c) {
            if (auto* s = stageOf(c)) s->playEffects("cAppear");
            timerIdle(c);
        });
        // The camera waits here until something plays it on. The timer is put back to its idle
        // label before the stage is told, so that anything cameraAppeared does to the countdown is
        // not undone.
        cam->addFrameScript(5, [timerIdle](engine::Clip& c) {
            c.stop();
            timerIdle(c);
            if (auto* s = stageOf(c)) s->cameraAppeared();
        });
        cam->addFrameScript(6, rest);
        // The two shutter sounds take turns from photo to photo.
        cam->addFrameScript(8, [](engine::Clip& c) {
            auto* s = stageOf(c);
            if (!s) return;
            // The count goes from 0 to 1 for camera1, then to 2, which is cleared to 0 for
            // camera2, so the third photo sounds like the first.
            if (++s->camClickCnt == 1) {
                s->playEffects("camera1");
            } else {
                s->camClickCnt = 0;
                s->playEffects("camera2");
            }
        });
        cam->addFrameScript(9, [](engine::Clip& c) {
            if (auto* s = stageOf(c))
                if (engine::Clip* burst = s->clip("photoMc")) burst->gotoAndStop(2);
        });
        // The camera stays stopped on this frame while the print is shown, and needs another call
        // to play on to its exit on frame 20.
        cam->addFrameScript(13, [](engine::Clip& c) {
            c.stop();
            if (auto* s = stageOf(c)) s->appearFrame();
        });
        cam->addFrameScript(20, [](engine::Clip& c) {
            c.stop();
            if (auto* s = stageOf(c)) s->cameraGone();
        });
        if (cam->currentFrame() == 1) cam->stop();
    }
    // The countdown's little pulse plays once for each number.
    if (engine::Clip* timer = childOf(cam, "timerMc"); timer && wired_.first(timer)) {
        // A rest on the last frame ends each pulse there instead of letting it start over; sending
        // the timer to another number begins the next one.
        timer->addFrameScript(timer->totalFrames(), rest);
        if (timer->currentLabel() == "fr_1") timer->stop();
    }
}
