#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Clip.h"

// The base of every stage. A stage never listens to input or ticks itself: its level
// container hands every event to these operations. All of them do nothing here.
class Step_Limelight : public engine::Clip {
public:
    // The engine tag of stages, which frame scripts look up the tree for. A stage may tag
    // the objects of its own that its scripts look for with another value.
    static constexpr std::uint8_t kStageTag = 1;
    Step_Limelight() { setTag(kStageTag); }
    virtual void init() {}
    virtual void onDown(engine::Event& e) {}
    virtual void onClick(engine::Event& e) {}
    virtual void onUp(engine::Event& e) {}
    virtual void onMove(engine::Event& e) {}
    virtual void onOut(engine::Event& e) {}
    virtual void onRoll(engine::Event& e) {}
    virtual void onEnter(engine::Event& e) {}
    // Stops the stage's looping sounds and resets its main clips; first step of teardown.
    virtual void removeLoopSounds() {}
    // The stage's short effect names ("laugh", "click", ...); unknown names play nothing.
    virtual void playEffects(const std::string& name) {}
    // The shared story panel has closed (stages that show one).
    virtual void popUpDone() {}
    // The director's line of praise has ended (stages that show him).
    virtual void dirGoAhead() {}

    // A field of the stage by name, formatted for tools (the inspector); none if unknown.
    virtual std::optional<std::string> field(const std::string& name) const { return std::nullopt; }

    // The stage that holds o (o itself or its nearest ancestor that is a stage), or null.
    // Clips' frame scripts reach their stage this way.
    static Step_Limelight* of(engine::DisplayObject* o);
    // The clip named `name` among parent's own children; null when there is none or no
    // parent.
    static engine::Clip* childClip(engine::DisplayObject* parent, std::string_view name);
    // One of n (0 .. n-1), drawn from the game's one source of random numbers.
    static int random(int n);

protected:
    // A stage gives the clips on it their frame actions. Once it is started (its level
    // container turns this on after init), each new clip is handed to it before that clip
    // shows its first frame, whoever made it: a tick, a press, or another clip's frame
    // action. So a clip's first frame's actions run on the tick it appears.
    void newClipBelow(engine::Clip&) override { wireNewClips(); }
    // Gives every clip on the stage that has not had its frame actions yet its actions.
    virtual void wireNewClips() {}
};

// Which stage class the level container creates for a level. Each stage's code adds
// itself once, at load time:
//   LIMELIGHT_STAGE(1, Step1_Limelight)
// The stage is created from the symbol of the same name when the library has one (so
// it gets its authored timeline), otherwise as a bare instance of the class.
class StageRegistry {
public:
    using Factory = std::function<std::shared_ptr<Step_Limelight>()>;
    using Contract = std::vector<engine::SymbolLibrary::Requirement> (*)();
    static void add(int level, const std::string& className, Factory f, Contract contract = nullptr);
    static void remove(int level);
    static bool has(int level);
    static std::string className(int level);  // "" when none
    // A new stage for the level, frame 1 built; null for a level nobody registered.
    static std::shared_ptr<Step_Limelight> create(int level);
    static std::vector<int> levels();
    // What every registered stage lacks in `lib`: its symbol, linked to its class, and
    // everything its contract names. Empty when all is there.
    static std::vector<std::string> assetProblems(const engine::SymbolLibrary& lib);
};

namespace stage_registry_detail {
template <class T> struct Registrar {
    int level;
    Registrar(int lv, const char* name);
    ~Registrar();
};
}  // namespace stage_registry_detail

#include "engine/assets/ClassRegistry.h"

template <class T>
stage_registry_detail::Registrar<T>::Registrar(int lv, const char* name) : level(lv) {
    engine::ClassRegistry::add<T>(name);
    StageRegistry::Contract contract = nullptr;
    if constexpr (requires { T::assetContract(); }) contract = &T::assetContract;
    StageRegistry::add(lv, name, [] { return std::static_pointer_cast<Step_Limelight>(std::make_shared<T>()); },
                       contract);
}
template <class T> stage_registry_detail::Registrar<T>::~Registrar() { StageRegistry::remove(level); }

#define LIMELIGHT_STAGE_CAT2(a, b) a##b
#define LIMELIGHT_STAGE_CAT(a, b) LIMELIGHT_STAGE_CAT2(a, b)
#define LIMELIGHT_STAGE(level, Class)                                                       \
    namespace {                                                                             \
    const stage_registry_detail::Registrar<Class> LIMELIGHT_STAGE_CAT(stageRegistrar_, __LINE__){ \
        level, #Class};                                                                     \
    }
