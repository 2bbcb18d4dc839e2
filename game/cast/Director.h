#pragma once
// The director, as the stages show him (assets/symbols/director.json): frame 1 he waits;
// on the labels "niceDiag", "superbDiag" and "perfectDiag" his child `diag` speaks a
// line of praise, saying its word on one frame, then stops.
#include <functional>

namespace engine {
class Clip;
}

namespace director {

// Gives the line on the director's current label its word (the stage's effect "nice",
// "superb" or "perfect") and, at its end, a stop and then `done`. Does nothing on other
// labels. Returns the line clip it wired, or null.
engine::Clip* wireDialogue(engine::Clip& director, std::function<void(engine::Clip& line)> done);

}  // namespace director
