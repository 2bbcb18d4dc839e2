// The frame actions of the clips the memory cards stage drives. They are given to each
// instance as it appears (the stage meets every new clip before it shows its first
// frame, Step_Limelight::wireNewClips), and they reach the stage by walking up the tree.
#include <algorithm>

#include "stages/memory_cards/Step4_Limelight.h"

#include "game/cast/Director.h"

namespace {

Step4_Limelight* stageOf(engine::Clip& c) { return dynamic_cast<Step4_Limelight*>(Step_Limelight::of(&c)); }

}  // namespace

bool Step4_Limelight::firstTimeWired(engine::DisplayObject* o) { return wired_.first(o); }

void Step4_Limelight::wireClips() {
    // Everything but the director's line follows from the tree alone and has nothing new
    // to wire until the tree changes; his line is wired by the label he shows.
    if (treeChangedSince(cardsWiredAt_)) wireTreeClips();
    if (engine::Clip* d = clip("director")) wireDialogue(*d);
}

void Step4_Limelight::wireTreeClips() {
    if (engine::Clip* p = clip("pippa"); p && firstTimeWired(p)) wirePippa(*p);

    if (engine::Clip* b = clip("bubbleD"); b && firstTimeWired(b)) {
        b->addFrameScript(1, [](engine::Clip& c) { c.stop(); });
        b->addFrameScript(3, [](engine::Clip& c) {
            c.stop();
            if (auto* s = stageOf(c)) s->actHintD();
        });
    }

    if (engine::Clip* strip = clip("frameMc"); strip && firstTimeWired(strip)) {
        strip->addFrameScript(1, [](engine::Clip& c) { c.stop(); });
        strip->addFrameScript(3, [](engine::Clip& c) {
            c.stop();
            if (auto* s = stageOf(c)) s->startTimer();
        });
        strip->addFrameScript(5, [](engine::Clip& c) { c.gotoAndStop(1); });
    }

    for (int n = 1; n <= 4; ++n)
        if (engine::Clip* c = card(n)) wireCard(*c);
}

// Each pose ends on the last frame of its section and hands back to the stage. (Her
// rig itself keeps the laugh going round.)
void Step4_Limelight::wirePippa(engine::Clip& pippa) {
    for (const std::string& pose : poses())
        if (int end = pippa.sectionEnd(pose))
            pippa.addFrameScript(end, [](engine::Clip& c) {
                c.stop();
                if (auto* s = stageOf(c)) s->posDone1();
            });
}

// The card's face turns over in six frames: after a deal it reports a card face up,
// after a pick the picked card.
void Step4_Limelight::wireCard(engine::Clip& holder) {
    engine::Clip* face = childClip(&holder, "card");
    if (!face || !firstTimeWired(face)) return;
    face->addFrameScript(6, [](engine::Clip& c) {
        c.stop();
        auto* s = stageOf(c);
        auto* cardHolder = engine::asClip(c.parent());
        if (!s || !cardHolder) return;
        if (cardHolder->currentFrame() == 4) s->cardOpened();
        else s->cardOpened1();
    });
}

void Step4_Limelight::wireDialogue(engine::Clip& director) {
    auto* line = childClip(&director, "diag");
    if (!line || !director.currentLabel().ends_with("Diag") || !firstTimeWired(line)) return;
    director::wireDialogue(director, [](engine::Clip& c) {
        if (auto* s = stageOf(c)) s->dirGoAhead();
    });
}

