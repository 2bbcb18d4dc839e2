#pragma once
#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"
#include "game/Step_Limelight.h"

// Holds the stage of one start of a level: creates it for Limelight::currentLevel, hands
// it every pointer event and tick, and takes it apart when the controller leaves it.
class Container_Limelight : public engine::Container {
public:
    ~Container_Limelight() override;

    // Creates the stage (addLevel) and starts listening.
    void init();
    // Registers the seven listeners, each only if not registered yet.
    void addListeners();
    // Teardown: loop sounds, listeners, then every clip of the stage stopped and the
    // stage emptied and dropped. Safe to call again.
    void removeListeners();
    void stopLoopSounds();

    // The current stage, or none, and the class it was registered as.
    std::shared_ptr<Step_Limelight> step;
    std::string stepClass;

    // Whether the listener of a kind is registered (for tests and tools).
    bool listening(engine::EventType type) const { return hasListener(type, this); }

private:
    void addLevel();
    void route(engine::EventType type, engine::Event& e);
};
