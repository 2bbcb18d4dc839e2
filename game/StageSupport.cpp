/*
 * Gives stages sound calls that stay silent without a controller, lookups in effect tables and
 * authored timelines, lists of the assets the shared parts need, and a record of the instances
 * already wired. The two need functions only append to the caller's vector, so a stage's contract
 * can combine them with entries of its own. WiredOnce pairs each address with a weak reference: it
 * keeps no object alive, and it can tell a new object from a gone one at the same address.
 */
#include "game/StageSupport.h"

#include <algorithm>

#include "audio/SoundController_Limelight.h"
#include "engine/display/Clip.h"
#include "engine/display/DisplayObject.h"
#include "game/Limelight.h"

namespace stage_support {

void playSound(int id) {
    if (auto& s = Limelight::soundController) s->playSound(id);
}
void stopSound(int id) {
    if (auto& s = Limelight::soundController) s->stopSound(id);
}
void playMusic(int id) {
    if (auto& s = Limelight::soundController) s->playMusic(id);
}

void playEffect(const Effect* begin, const Effect* end, const std::string& name) {
    // The first row with the name wins; a later duplicate is never reached.
    for (const Effect* e = begin; e != end; ++e)
        if (name == e->name) {
            if (e->stop) stopSound(e->sound);
            else playSound(e->sound);
            return;
        }
}

// Both ends of a placement count: one with first 2 and last 5 matches frames 2 to 5. Where several
// match, the earliest in layer order is returned.
std::string symbolPlaced(const engine::Timeline& timeline, std::string_view name, int frame) {
    for (const engine::Layer& layer : timeline.layers)
        for (const engine::Placement& p : layer.placements)
            if (p.kind == engine::Placement::Kind::Symbol && p.name == name && p.first <= frame && frame <= p.last)
                return p.symbol;
    return {};
}

void needSharedMechanics(const std::string& stage, std::vector<engine::SymbolLibrary::Requirement>& r) {
    auto need = [&](std::string child, std::string label = {}, int frame = 0) {
        r.push_back({stage, std::move(child), std::move(label), frame});
    };
    need("scoreMc.mc.scoreText");
    need("scoreMc", "", 2);
    need("levelUp", "end", 3);
    for (const char* part : {"levelScore", "bonusScore", "cmpltMc", "cmpltMc1", "btnNext", "btnReplay", "btnHome"})
        need(std::string("levelUp.scoreBox.") + part);
    need("levelUp.scoreBox.mySmiley", "", 16);
    need("levelUp.scoreBox.pippa.innerPippa", "", 2);
    need("circleLogo");
}

void needStoryPanel(const std::string& stage, int stories, std::vector<engine::SymbolLibrary::Requirement>& r) {
    r.push_back({stage, "popMc", "", 2});
    r.push_back({stage, "popMc.mc", "end", 2});
    r.push_back({stage, "popMc.mc", "close", 3});
    // The story count goes in as a frame because story_panel::show() picks a story by sending mc1
    // to the frame of that number.
    r.push_back({stage, "popMc.mc.mc1", "", stories});
    r.push_back({stage, "popMc.mc.btnStart", "", 0});
}

bool WiredOnce::seen(const engine::DisplayObject* o) const {
    if (!o) return false;
    auto it = seen_.find(o);
    if (it == seen_.end()) return false;
    // A live entry is the object at that address: two live objects never share one.
    return !it->second.expired();
}

bool WiredOnce::first(engine::DisplayObject* o) {
    if (!o) return false;
    // An entry for the address counts only while its object lives: a new object at the
    // address of a gone one is seen for the first time.
    auto [it, inserted] = seen_.try_emplace(o);
    if (!inserted) {
        if (!it->second.expired()) return false;  // still the object it saw there
    }
    // An object that no shared_ptr owns gives an empty reference here, which reads as expired, so
    // it would count as new on each call.
    it->second = o->weak_from_this();
    if (seen_.size() >= sweepAt_) {
        std::erase_if(seen_, [](const auto& e) { return e.second.expired(); });
        // Doubling keeps sweeps rare as the set grows: 40 live entries left put the next sweep at
        // 80, while 20 left put it at 64.
        sweepAt_ = std::max<std::size_t>(64, seen_.size() * 2);
    }
    return true;
}

}  // namespace stage_support
