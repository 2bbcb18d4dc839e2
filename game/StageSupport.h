#pragma once
// Small pieces every stage uses: its sounds through the session's sound controller
// (silent when there is none), and wiring each clip instance once.
#include <memory>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace stage_support {

void playSound(int id);
void stopSound(int id);
void playMusic(int id);

// Remembers the instances already given their frame actions. Instances that have gone
// are forgotten, so a new clip at the same address is wired afresh.
class WiredOnce {
public:
    // True the first time it sees o (and remembers it); false for null or seen before.
    bool first(engine::DisplayObject* o);

private:
    std::vector<std::weak_ptr<engine::DisplayObject>> seen_;
};

}  // namespace stage_support
