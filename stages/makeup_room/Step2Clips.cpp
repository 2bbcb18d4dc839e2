// The frame actions of the clips the makeup room drives. They are given to each
// instance as it appears (the room meets every new clip before it shows its first
// frame, Step_Limelight::wireNewClips), and they reach the room by walking up the tree.
//
// Pippa's animations are sections of her own timeline: the animation's frame N is the
// N-th frame after its label (frameOf below).
#include "game/Limelight.h"
#include "game/cast/Pippa.h"
#include "stages/makeup_room/Step2_Limelight.h"

namespace {

Step2_Limelight* roomOf(engine::Clip& c) { return dynamic_cast<Step2_Limelight*>(Step_Limelight::of(&c)); }

engine::Clip* childOf(engine::DisplayObject* parent, std::string_view name) {
    auto* box = engine::asContainer(parent);
    return box ? engine::asClip(box->childByName(name)) : nullptr;
}

engine::Clip* pathOf(engine::DisplayObject* from, std::string_view p) {
    auto* box = engine::asContainer(from);
    return box ? engine::asClip(box->childByPath(p)) : nullptr;
}

// Frame n of the animation that starts at a label (0 when there is no such label).
int frameOf(const engine::Clip& c, std::string_view label, int n) {
    const int start = c.frameOfLabel(label);
    return start == 0 ? 0 : start + n - 1;
}

void at(engine::Clip& c, std::string_view label, int n, engine::FrameScript fn) {
    if (int f = frameOf(c, label, n)) c.addFrameScript(f, std::move(fn));
}

// A clip that shows one thing per frame and stays on whichever it is sent to.
void holdEveryFrame(engine::Clip& c) {
    for (int f = 1; f <= c.totalFrames(); ++f) c.addFrameScript(f, [](engine::Clip& k) { k.stop(); });
    c.stop();
}

void effect(engine::Clip& c, const char* name) {
    if (auto* room = roomOf(c)) room->playEffects(name);
}

void showMakeup(engine::Clip& pippa) {
    if (engine::Clip* face = childOf(&pippa, "face")) pippa::showMakeup(*face);
}

// The blusher's brush shows the colour it was dipped in; the cheek it has just done
// takes it and the session remembers it.
void brushBlush(engine::Clip& pippa, const char* glow) {
    engine::Clip* tip = pathOf(&pippa, "mc.mc1");
    if (!tip) return;
    Limelight::cheekFrame = tip->currentLabel();
    if (engine::Clip* g = pathOf(&pippa, std::string("face.") + glow)) g->gotoAndStop(std::string_view(Limelight::cheekFrame));
}

void tipColour(engine::Clip& pippa, const std::string& colour) {
    if (engine::Clip* tip = pathOf(&pippa, "mc.mc1")) tip->gotoAndStop(std::string_view(colour));
}

// An eye patch showing a shade: the new one fades in over 19 frames, an old one shows
// in full at once.
void showPatch(engine::Clip* patch, const std::string& shade, bool full) {
    if (!patch) return;
    patch->gotoAndStop(std::string_view(shade));
    // (The fading colour gets its stop on 19 from the room's wiring, before it moves.)
    if (engine::Clip* colour = childOf(patch, "colorMc"); colour && full) colour->gotoAndStop(19);
}

}  // namespace

bool Step2_Limelight::firstTimeWired(engine::DisplayObject* o) { return wired_.first(o); }

void Step2_Limelight::wireClips() {
    if (engine::Clip* p = pippa()) {
        if (firstTimeWired(p)) wirePippa(*p);
        wirePippaParts(*p);
    }
    if (engine::Clip* gift = clip("giftMc"); gift && firstTimeWired(gift)) wireGift(*gift);
    if (engine::Clip* pop = popMc()) {
        if (firstTimeWired(pop)) holdEveryFrame(*pop);
        wirePopUp(*pop);
    }
    for (int n = 1; n <= 4; ++n)
        if (engine::Clip* icon = clip("btnIcon" + std::to_string(n))) {
            if (firstTimeWired(icon)) holdEveryFrame(*icon);
            if (engine::Clip* pic = childOf(icon, "mc"); pic && firstTimeWired(pic)) holdEveryFrame(*pic);
        }
    for (const char* name : {"Dlip", "Dblusher", "Dbrush"})
        if (engine::Clip* c = clip(name); c && firstTimeWired(c)) holdEveryFrame(*c);
}

// The gift box rests closed on frame 1; played, it rings at 3, lets its sparkle out at
// 11 and stands open on 13.
void Step2_Limelight::wireGift(engine::Clip& gift) {
    gift.addFrameScript(1, [](engine::Clip& c) { c.stop(); });
    gift.addFrameScript(3, [](engine::Clip& c) { effect(c, "gift"); });
    gift.addFrameScript(11, [](engine::Clip& c) { effect(c, "opt"); });
    gift.addFrameScript(13, [](engine::Clip& c) {
        c.stop();
        if (auto* room = roomOf(c)) room->giftOpened();
    });
    if (gift.currentFrame() == 1) gift.stop();
}

// What the pop-up shows now: the animated copy (coming out, going back), or an open
// pop-up's tools.
void Step2_Limelight::wirePopUp(engine::Clip& pop) {
    if (engine::Clip* inner = childOf(&pop, "innerMc"); inner && firstTimeWired(inner)) {
        if (pop.currentLabel() == "appearAnim") {
            inner->addFrameScript(6, [](engine::Clip& c) {
                c.stop();
                if (auto* room = roomOf(c)) room->popUpCame();
            });
        } else {
            inner->addFrameScript(1, [](engine::Clip& c) { c.stop(); });
            inner->addFrameScript(13, [](engine::Clip& c) {
                c.stop();
                if (auto* room = roomOf(c)) room->popUpGone();
            });
            if (inner->currentFrame() == 1) inner->stop();
        }
    }
    if (engine::Clip* picture = pathOf(&pop, "innerMc.mc")) {
        if (firstTimeWired(picture)) holdEveryFrame(*picture);
        for (int n = 1; n <= 4; ++n)
            if (engine::Clip* lip = childOf(picture, "lip" + std::to_string(n)); lip && firstTimeWired(lip))
                holdEveryFrame(*lip);
    }
    for (const char* name : {"brush", "blusher", "lip1", "lip2", "lip3", "lip4"})
        if (engine::Clip* c = childOf(&pop, name); c && firstTimeWired(c)) holdEveryFrame(*c);
    // The dipping animations: a brush goes into the colour and comes out with it.
    const std::pair<const char*, int> dips[] = {{"brushMc", 4}, {"blusherMc", 11}};
    for (auto [name, end] : dips) {
        engine::Clip* dip = childOf(&pop, name);
        if (!dip) continue;
        if (firstTimeWired(dip)) holdEveryFrame(*dip);
        engine::Clip* anim = childOf(dip, "mc");
        if (!anim || !firstTimeWired(anim)) continue;
        const bool eye = std::string_view(name) == "brushMc";
        anim->addFrameScript(end, [eye](engine::Clip& c) {
            c.stop();
            if (auto* room = roomOf(c)) eye ? room->shadeTaken() : room->colorTaken();
        });
        if (engine::Clip* tip = childOf(anim, "mc1"); tip && firstTimeWired(tip)) holdEveryFrame(*tip);
    }
}

// Pippa's own frames: each animation's moments and its end.
void Step2_Limelight::wirePippa(engine::Clip& pippa) {
    auto room = [](engine::Clip& c) { return roomOf(c); };
    // At rest.
    at(pippa, "normal", 1, [](engine::Clip& c) {
        c.stop();
        showMakeup(c);
    });

    // Hair: the new style is on from the first frame; on frame 9 she is ready.
    at(pippa, "hairAnim", 1, [](engine::Clip& c) { showMakeup(c); });
    at(pippa, "hairAnim", 9, [room](engine::Clip& c) {
        if (auto* r = room(c)) r->hairDone();
    });

    // Eye shadow: the old shade on both lids, then the new one over the first lid and,
    // from frame 20, over the second.
    at(pippa, "shadowAnim", 1, [room](engine::Clip& c) {
        showMakeup(c);
        auto* r = room(c);
        if (!r) return;
        for (const char* name : {"patchMc1", "patchMc2"}) {
            engine::Clip* patch = childOf(&c, name);
            if (!patch) continue;
            if (r->eyePrevFrame != "s0") showPatch(patch, r->eyePrevFrame, true);
            else patch->gotoAndStop(1);
        }
        tipColour(c, r->eyeColor);
        showPatch(childOf(&c, "patchMc1"), r->eyeColor, false);
    });
    at(pippa, "shadowAnim", 20, [room](engine::Clip& c) {
        if (auto* r = room(c)) showPatch(childOf(&c, "patchMc2"), r->eyeColor, false);
    });
    at(pippa, "shadowAnim", 38, [room](engine::Clip& c) {
        if (auto* r = room(c))
            if (engine::Clip* slot = childOf(r->popMc(), "brush")) slot->gotoAndStop(1);
    });
    at(pippa, "shadowAnim", 39, [room](engine::Clip& c) {
        c.stop();
        if (auto* r = room(c)) r->eyeShadowDone();
    });
    at(pippa, "eyeOpenAnim", 1, [](engine::Clip& c) { showMakeup(c); });
    at(pippa, "eyeOpenAnim", 16, [room](engine::Clip& c) {
        c.stop();
        if (auto* r = room(c)) r->eyeOpened();
    });

    // Blusher: the second cheek, then the first, a sparkle at each.
    at(pippa, "blusherAnim", 1, [room](engine::Clip& c) {
        showMakeup(c);
        if (auto* r = room(c)) tipColour(c, r->cheekColor);
    });
    at(pippa, "blusherAnim", 6, [](engine::Clip& c) { effect(c, "sparkle"); });
    at(pippa, "blusherAnim", 12, [](engine::Clip& c) { brushBlush(c, "glowMc2"); });
    at(pippa, "blusherAnim", 13, [room](engine::Clip& c) {
        if (auto* r = room(c)) tipColour(c, r->cheekColor);
    });
    at(pippa, "blusherAnim", 19, [](engine::Clip& c) { effect(c, "sparkle"); });
    at(pippa, "blusherAnim", 27, [](engine::Clip& c) { brushBlush(c, "glowMc1"); });
    at(pippa, "blusherAnim", 28, [room](engine::Clip& c) {
        if (auto* r = room(c))
            if (engine::Clip* slot = childOf(r->popMc(), "blusher")) slot->gotoAndStop(1);
    });
    at(pippa, "blusherAnim", 34, [room](engine::Clip& c) {
        c.stop();
        if (auto* r = room(c)) r->blusherDone();
    });

    // Every animation shows the session's blush and lips again a little after its start.
    for (const char* label : {"hairAnim", "shadowAnim", "eyeOpenAnim", "blusherAnim"})
        for (int n : {2, 3}) at(pippa, label, n, [](engine::Clip& c) { showMakeup(c); });

    // Lipstick: she holds still while her lipMc puts the colour on.
    at(pippa, "lipStickAnim", 1, [](engine::Clip& c) {
        c.stop();
        showMakeup(c);
    });
    if (pippa.currentFrame() == 1) pippa.stop();
}

// Children of hers that come and go with her animations.
void Step2_Limelight::wirePippaParts(engine::Clip& pippa) {
    for (const char* name : {"patchMc1", "patchMc2"})
        if (engine::Clip* patch = childOf(&pippa, name)) {
            if (firstTimeWired(patch)) holdEveryFrame(*patch);
            if (engine::Clip* colour = childOf(patch, "colorMc"); colour && firstTimeWired(colour))
                colour->addFrameScript(19, [](engine::Clip& k) { k.stop(); });
        }
    if (engine::Clip* tip = pathOf(&pippa, "mc.mc1"); tip && firstTimeWired(tip)) holdEveryFrame(*tip);
    // The lipstick rests on frame 1, shines on 2, leaves its colour on her lips at 13
    // and is done at 19.
    if (engine::Clip* lip = childOf(&pippa, "lipMc"); lip && firstTimeWired(lip)) {
        lip->addFrameScript(1, [](engine::Clip& c) { c.stop(); });
        lip->addFrameScript(2, [](engine::Clip& c) { effect(c, "sparkle"); });
        lip->addFrameScript(13, [](engine::Clip& c) {
            if (engine::Clip* colour = childOf(&c, "mc")) Limelight::lipFrame = colour->currentLabel();
        });
        lip->addFrameScript(19, [](engine::Clip& c) {
            c.stop();
            if (auto* room = roomOf(c)) room->lipDone();
        });
        if (lip->currentFrame() == 1) lip->stop();
    }
}
