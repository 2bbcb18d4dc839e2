/*
 * Wires the director's praise clips to the stage that shows them. Installation finds, through the
 * Director timeline, the symbol placed as diag at each label and adds two frame scripts to it. As
 * that clip later plays, they look up its stage and call it.
 */
#include "game/cast/Director.h"

#include <string>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Clip.h"
#include "game/StageSupport.h"
#include "game/Step_Limelight.h"
#include "game/SymbolScripts.h"

namespace director {
namespace {

struct Dialogue {
    const char* label;
    const char* word;
    int wordFrame;
    int endFrame;
};
constexpr Dialogue dialogues[] = {
    {"niceDiag", "nice", 6, 12},
    {"superbDiag", "superb", 7, 12},
    {"perfectDiag", "perfect", 5, 11},
};

void install(engine::SymbolLibrary& lib) {
    const engine::Timeline* director = lib.timeline("Director");
    if (!director) return;
    for (const Dialogue& d : dialogues) {
        const std::string line = stage_support::symbolPlaced(*director, "diag", director->frameOfLabel(d.label));
        // An empty result skips this row only; the other lines still get their scripts.
        if (line.empty()) continue;
        const std::string word = d.word;
        lib.addFrameScript(line, d.wordFrame, [word](engine::Clip& c) {
            if (auto* s = Step_Limelight::of(&c)) s->playEffects(word);
        });
        lib.addFrameScript(line, d.endFrame, [](engine::Clip& c) {
            // Does not depend on finding a stage: the "perfect" clip halts on 11 either way.
            c.stop();
            if (auto* s = Step_Limelight::of(&c)) s->dirGoAhead();
        });
    }
}

}  // namespace
}  // namespace director

LIMELIGHT_SYMBOL_SCRIPTS(director::install)
