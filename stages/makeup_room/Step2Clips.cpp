// The frame actions of the clips the makeup room drives, given to their symbols once, at
// load (game/StageActions.h): each acts only in this room. The pictures made inside
// other clips as those are made (a tool's picture, a brush's tip) rest wherever they are.
//
// Pippa's animations are sections of her own timeline: the animation's frame N is the
// N-th frame after its label (frameOf below).
#include "game/Limelight.h"
#include "game/StageActions.h"
#include "game/SymbolScripts.h"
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
int frameOf(const engine::Timeline& t, std::string_view label, int n) {
    const int start = t.frameOfLabel(label);
    return start == 0 ? 0 : start + n - 1;
}

using Actions = stage_support::StageActions<Step2_Limelight>;

// Rests on every frame wherever it is.
void alwaysRests(engine::SymbolLibrary& lib, const std::string& symbol) {
    if (const engine::Timeline* t = lib.timeline(symbol))
        for (int f = 1; f <= t->totalFrames; ++f) lib.addFrameScript(symbol, f, [](engine::Clip& c) { c.stop(); });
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
    // (The fading colour has its stop on 19 from the moment it is made.)
    if (engine::Clip* colour = childOf(patch, "colorMc"); colour && full) colour->gotoAndStop(19);
}

// Pippa's own frames (MakeupPippa): each animation's moments and its end. `at` puts an
// action on frame n of the animation at a label.
struct PippaAt {
    Actions pippa;
    const engine::Timeline& t;
    void operator()(std::string_view label, int n, engine::FrameScript fn) const {
        pippa.at(frameOf(t, label, n), [fn = std::move(fn)](Step2_Limelight&, engine::Clip& c) { fn(c); });
    }
};

void pippaRestAndHair(const PippaAt& at) {
    // At rest.
    at("normal", 1, [](engine::Clip& c) {
        c.stop();
        showMakeup(c);
    });

    // Hair: the new style is on from the first frame; on frame 9 she is ready.
    at("hairAnim", 1, [](engine::Clip& c) { showMakeup(c); });
    at("hairAnim", 9, [](engine::Clip& c) {
        if (auto* r = roomOf(c)) r->hairDone();
    });
}

// Eye shadow: the old shade on both lids, then the new one over the first lid and,
// from frame 20, over the second.
void pippaEyeShadow(const PippaAt& at) {
    at("shadowAnim", 1, [](engine::Clip& c) {
        showMakeup(c);
        auto* r = roomOf(c);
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
    at("shadowAnim", 20, [](engine::Clip& c) {
        if (auto* r = roomOf(c)) showPatch(childOf(&c, "patchMc2"), r->eyeColor, false);
    });
    at("shadowAnim", 38, [](engine::Clip& c) {
        if (auto* r = roomOf(c))
            if (engine::Clip* slot = childOf(r->popMc(), "brush")) slot->gotoAndStop(1);
    });
    at("shadowAnim", 39, [](engine::Clip& c) {
        c.stop();
        if (auto* r = roomOf(c)) r->eyeShadowDone();
    });
    at("eyeOpenAnim", 1, [](engine::Clip& c) { showMakeup(c); });
    at("eyeOpenAnim", 16, [](engine::Clip& c) {
        c.stop();
        if (auto* r = roomOf(c)) r->eyeOpened();
    });

}

// Blusher: the second cheek, then the first, a sparkle at each.
void pippaBlusher(const PippaAt& at) {
    at("blusherAnim", 1, [](engine::Clip& c) {
        showMakeup(c);
        if (auto* r = roomOf(c)) tipColour(c, r->cheekColor);
    });
    at("blusherAnim", 6, [](engine::Clip& c) { effect(c, "sparkle"); });
    at("blusherAnim", 12, [](engine::Clip& c) { brushBlush(c, "glowMc2"); });
    at("blusherAnim", 13, [](engine::Clip& c) {
        if (auto* r = roomOf(c)) tipColour(c, r->cheekColor);
    });
    at("blusherAnim", 19, [](engine::Clip& c) { effect(c, "sparkle"); });
    at("blusherAnim", 27, [](engine::Clip& c) { brushBlush(c, "glowMc1"); });
    at("blusherAnim", 28, [](engine::Clip& c) {
        if (auto* r = roomOf(c))
            if (engine::Clip* slot = childOf(r->popMc(), "blusher")) slot->gotoAndStop(1);
    });
    at("blusherAnim", 34, [](engine::Clip& c) {
        c.stop();
        if (auto* r = roomOf(c)) r->blusherDone();
    });
}

void pippaActions(engine::SymbolLibrary& lib) {
    const Actions pippa{lib, "MakeupPippa"};
    const engine::Timeline* t = pippa.timeline();
    if (!t) return;
    const PippaAt at{pippa, *t};
    pippaRestAndHair(at);
    pippaEyeShadow(at);
    pippaBlusher(at);

    // Every animation shows the session's blush and lips again a little after its start.
    for (const char* label : {"hairAnim", "shadowAnim", "eyeOpenAnim", "blusherAnim"})
        for (int n : {2, 3}) at(label, n, [](engine::Clip& c) { showMakeup(c); });

    // Lipstick: she holds still while her lipMc puts the colour on.
    at("lipStickAnim", 1, [](engine::Clip& c) {
        c.stop();
        showMakeup(c);
    });
}

// Children of hers that come and go with her animations: the eye patches, whose fading
// colour stops on 19, the brush's tip, and the lipstick, which rests on frame 1, shines
// on 2, leaves its colour on her lips at 13 and is done at 19.
void pippaParts(engine::SymbolLibrary& lib) {
    const Actions patch{lib, "MakeupEyePatch"};
    patch.restOnEveryFrame();
    if (const engine::Timeline* t = patch.timeline())
        for (const auto& [frame, shade] : t->labels) {
            const std::string colour = stage_support::symbolPlaced(*t, "colorMc", frame);
            if (!colour.empty()) Actions{lib, colour}.stopAt(19);
        }
    alwaysRests(lib, "MakeupEyeBrushTip");
    alwaysRests(lib, "MakeupBlushTip");
    const Actions lip{lib, "PippaLipstick"};
    lip.stopAt(1);
    lip.effectAt(2, "sparkle");
    lip.at(13, [](Step2_Limelight&, engine::Clip& c) {
        if (engine::Clip* colour = childOf(&c, "mc")) Limelight::lipFrame = colour->currentLabel();
    });
    lip.doneAt(19, &Step2_Limelight::lipDone);
}

// The gift box rests closed on frame 1; played, it rings at 3, lets its sparkle out at
// 11 and stands open on 13.
void gift(engine::SymbolLibrary& lib) {
    const Actions gift{lib, "MakeupGiftBox"};
    gift.stopAt(1);
    gift.effectAt(3, "gift");
    gift.effectAt(11, "opt");
    gift.doneAt(13, &Step2_Limelight::giftOpened);
}

// The pop-up: its animated copy coming out and going back, an open pop-up's tools, and
// the dipping animations, in which a brush goes into the colour and comes out with it.
void popUp(engine::SymbolLibrary& lib) {
    Actions{lib, "MakeupPopUp"}.restOnEveryFrame();
    Actions{lib, "MakeupPopAppear"}.doneAt(6, &Step2_Limelight::popUpCame);
    const Actions away{lib, "MakeupPopDisappear"};
    away.stopAt(1);
    away.doneAt(13, &Step2_Limelight::popUpGone);
    alwaysRests(lib, "MakeupPopPicture");
    alwaysRests(lib, "MakeupLipstick");
    // The open pop-up's brush and blusher slots (the copy's pictures of them play on).
    for (const auto& [symbol, name] : {std::pair{"MakeupBrushSlot", "brush"}, std::pair{"MakeupBlushSlot", "blusher"}})
        if (const engine::Timeline* t = lib.timeline(symbol))
            for (int f = 1; f <= t->totalFrames; ++f)
                Actions{lib, symbol}.at(f, [name = name](Step2_Limelight&, engine::Clip& c) {
                    auto* pop = engine::asClip(c.parent());
                    if (pop && c.name() == name && pop->symbolName() == "MakeupPopUp") c.stop();
                });
    const std::tuple<const char*, int, Actions::Done> dips[] = {
        {"MakeupBrushDip", 4, &Step2_Limelight::shadeTaken}, {"MakeupBlushDip", 11, &Step2_Limelight::colorTaken}};
    for (const auto& [symbol, end, done] : dips) {
        const Actions dip{lib, symbol};
        dip.restOnEveryFrame();
        const engine::Timeline* t = dip.timeline();
        if (!t) continue;
        for (const auto& [frame, label] : t->labels) {
            const std::string anim = stage_support::symbolPlaced(*t, "mc", frame);
            if (!anim.empty()) Actions{lib, anim}.doneAt(end, done);
        }
    }
}

void install(engine::SymbolLibrary& lib) {
    pippaActions(lib);
    pippaParts(lib);
    gift(lib);
    popUp(lib);
    Actions{lib, "MakeupIcon"}.restOnEveryFrame();
    alwaysRests(lib, "MakeupToolPicture");
    for (const char* carried : {"MakeupCarriedLipstick", "MakeupCarriedBlusher", "MakeupCarriedBrush"})
        Actions{lib, carried}.restOnEveryFrame();
}

}  // namespace

LIMELIGHT_SYMBOL_SCRIPTS(install)
