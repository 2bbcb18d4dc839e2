/*
 * Looks up the clip's current label in a small table and hangs two frame actions on its child
 * `diag`: one plays the word as an effect on the stage that owns the line, the other stops the
 * line and reports its end.
 */
#include "game/cast/Director.h"

#include <string>

#include "engine/display/Clip.h"
#include "game/Step_Limelight.h"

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

}  // namespace

engine::Clip* wireDialogue(engine::Clip& director, std::function<void(engine::Clip& line)> done) {
    const std::string label = director.currentLabel();
    for (const Dialogue& d : dialogues) {
        if (label != d.label) continue;
        auto* line = engine::asClip(director.childByName("diag"));
        if (!line) return nullptr;
        const std::string word = d.word;
        line->addFrameScript(d.wordFrame, [word](engine::Clip& c) {
            if (auto* s = Step_Limelight::of(&c)) s->playEffects(word);
        });
        // Moving `done` inside the loop is fine because the function returns right after the first
        // match.
        line->addFrameScript(d.endFrame, [done = std::move(done)](engine::Clip& c) {
            c.stop();
            if (done) done(c);
        });
        return line;
    }
    return nullptr;
}

}  // namespace director
