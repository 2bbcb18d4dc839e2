// The frame actions of the clips the memory cards stage drives, given to their symbols
// once, at load: every instance has them from the moment it is made. Each acts only on
// this stage, which it reaches by walking up the tree. (The director's line has its
// actions from the cast.)
#include "stages/memory_cards/Step4_Limelight.h"

#include "game/SymbolScripts.h"

namespace {

Step4_Limelight* stageOf(engine::Clip& c) { return dynamic_cast<Step4_Limelight*>(Step_Limelight::of(&c)); }

// A frame action of this stage: the clip stops there, then `then` tells the stage.
template <class Then> engine::FrameScript stopAnd(Then then) {
    return [then](engine::Clip& c) {
        if (auto* s = stageOf(c)) {
            c.stop();
            then(*s, c);
        }
    };
}
void nothingMore(Step4_Limelight&, engine::Clip&) {}

void install(engine::SymbolLibrary& lib) {
    // The director's bubble opens in three frames.
    lib.addFrameScript("DirectorThinkBubble", 1, stopAnd(nothingMore));
    lib.addFrameScript("DirectorThinkBubble", 3, stopAnd([](Step4_Limelight& s, engine::Clip&) { s.actHintD(); }));

    // The film strip is in place on frame 3 and gone by 5.
    lib.addFrameScript("FilmStrip", 1, stopAnd(nothingMore));
    lib.addFrameScript("FilmStrip", 3, stopAnd([](Step4_Limelight& s, engine::Clip&) { s.startTimer(); }));
    lib.addFrameScript("FilmStrip", 5, [](engine::Clip& c) {
        if (stageOf(c)) c.gotoAndStop(1);
    });

    // A card's face turns over in six frames: after a deal it reports a card face up,
    // after a pick the picked card.
    lib.addFrameScript("PhotoCard", 6, stopAnd([](Step4_Limelight& s, engine::Clip& c) {
        auto* holder = engine::asClip(c.parent());
        if (!holder) return;
        if (holder->currentFrame() == 4) s.cardOpened();
        else s.cardOpened1();
    }));

    // Pippa on the set: each pose ends on the last frame of its section and hands back
    // to the stage. (Her rig itself keeps the laugh going round.)
    if (const engine::Timeline* pippa = lib.timeline("PippaPoses"))
        for (const std::string& pose : Step4_Limelight::poses())
            if (int end = pippa->sectionEnd(pose))
                lib.addFrameScript("PippaPoses", end, [](engine::Clip& c) {
                    auto* s = stageOf(c);
                    if (!s || c.parent() != s || c.name() != "pippa") return;
                    c.stop();
                    s->posDone1();
                });
}

}  // namespace

LIMELIGHT_SYMBOL_SCRIPTS(install)
