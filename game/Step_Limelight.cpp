/*
 * Finds the stage above a display object and keeps the process-wide table from level number to
 * stage class. Registrar objects fill the table through add() and clear their level through
 * remove(). create() builds a stage from the library's symbol if it can and from the registered
 * factory otherwise, while assetProblems() checks the same entries against a library.
 */
#include "game/Step_Limelight.h"

#include <map>
#include <optional>

#include "engine/assets/SymbolLibrary.h"
#include "engine/core/Random.h"
#include "engine/display/Clip.h"
#include "game/Limelight.h"

engine::Clip* Step_Limelight::childClip(engine::DisplayObject* parent, std::string_view name) {
    auto* box = engine::asContainer(parent);
    return box ? engine::asClip(box->childByName(name)) : nullptr;
}

int Step_Limelight::random(int n) { return engine::Random::shared().choice(n); }

Step_Limelight* Step_Limelight::of(engine::DisplayObject* o) {
    // The tag alone justifies the static_cast, so an object that is not a Step_Limelight must
    // never carry kStageTag.
    for (; o; o = o->parent())
        if (o->tag() == kStageTag) return static_cast<Step_Limelight*>(o);
    return nullptr;
}

namespace {
struct Entry {
    std::string className;
    StageRegistry::Factory factory;
    StageRegistry::Contract contract = nullptr;
    // What the contract lists, made the first time it is checked: every game started in
    // one process checks its assets.
    std::optional<std::vector<engine::SymbolLibrary::Requirement>> needs;
};
std::map<int, Entry>& table() {
    // Built on first use, so registrars in different source files can add to it in whatever order
    // they are initialised. Each registrar's constructor reaches this line before it completes, so
    // the table is destroyed after them and their remove() calls still find it.
    static std::map<int, Entry> t;
    return t;
}
}  // namespace

void StageRegistry::add(int level, const std::string& className, Factory f, Contract contract) {
    // A second add for a level replaces the whole entry, including its cached needs.
    table()[level] = Entry{className, std::move(f), contract};
}

std::vector<std::string> StageRegistry::assetProblems(const engine::SymbolLibrary& lib) {
    std::vector<std::string> out;
    for (auto& [level, e] : table()) {
        const engine::Timeline* tl = lib.timeline(e.className);
        if (!tl || tl->className != e.className) {
            out.push_back("symbol '" + e.className + "': missing, or not linked to its class");
            // Without a linked symbol the contract is not checked, so only the one problem is
            // reported for this stage.
            continue;
        }
        if (!e.contract) continue;
        if (!e.needs) e.needs = e.contract();
        for (std::string& p : lib.checkContract(*e.needs)) out.push_back(std::move(p));
    }
    return out;
}

void StageRegistry::remove(int level) { table().erase(level); }

bool StageRegistry::has(int level) { return table().count(level) != 0; }

std::string StageRegistry::className(int level) {
    auto it = table().find(level);
    return it == table().end() ? std::string{} : it->second.className;
}

std::vector<int> StageRegistry::levels() {
    std::vector<int> out;
    for (auto& [level, e] : table()) out.push_back(level);
    return out;
}

std::shared_ptr<Step_Limelight> StageRegistry::create(int level) {
    auto it = table().find(level);
    if (it == table().end()) return nullptr;
    const Entry& e = it->second;
    if (engine::SymbolLibrary* lib = Limelight::library(); lib && lib->has(e.className))
        if (auto s = lib->createAs<Step_Limelight>(e.className)) return s;
    // No authored timeline (or one not linked to a stage class): the bare class.
    return e.factory ? e.factory() : nullptr;
}
