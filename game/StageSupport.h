#pragma once
// Small pieces every stage uses: its sounds through the session's sound controller
// (silent when there is none), and wiring each clip instance once.
#include <memory>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/SymbolLibrary.h"

namespace engine {
class Clip;
class DisplayObject;
}

namespace stage_support {

void playSound(int id);
void stopSound(int id);
void playMusic(int id);

// One row of a stage's table of short effect names: the sound it plays, or stops.
struct Effect {
    const char* name;
    int sound;
    bool stop;
};
// Plays (or stops) the sound of `name` in the table; a name not in it plays nothing.
template <std::size_t N> void playEffect(const Effect (&table)[N], const std::string& name);
void playEffect(const Effect* begin, const Effect* end, const std::string& name);

// The symbol a timeline places as `name` on `frame`; empty when it places none there.
std::string symbolPlaced(const engine::Timeline& timeline, std::string_view name, int frame);

// What every timed stage's shared parts need in its assets: the score display, the
// level-up panel and the brand logo.
void needSharedMechanics(const std::string& stage, std::vector<engine::SymbolLibrary::Requirement>& r);
// What the shared story panel needs, placed as popMc, with at least `stories` texts.
void needStoryPanel(const std::string& stage, int stories, std::vector<engine::SymbolLibrary::Requirement>& r);

// Remembers the instances already given their frame actions. Instances that have gone
// are forgotten, so a new clip at the same address is wired afresh.
class WiredOnce {
public:
    // True the first time it sees o (and remembers it); false for null or seen before.
    bool first(engine::DisplayObject* o);
    // Whether it has seen o (and o is the object it saw at that address), without
    // remembering it.
    bool seen(const engine::DisplayObject* o) const;

private:
    std::unordered_map<const engine::DisplayObject*, std::weak_ptr<engine::DisplayObject>> seen_;
    std::size_t sweepAt_ = 64;
};

template <std::size_t N> void playEffect(const Effect (&table)[N], const std::string& name) {
    playEffect(table, table + N, name);
}

}  // namespace stage_support
