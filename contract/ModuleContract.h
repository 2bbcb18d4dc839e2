#pragma once
#include <string>
#include <vector>

namespace engine {
class SymbolLibrary;
}

// The two sides of the seam between the host executable and the game module. The host
// links only the engine, so both sides meet through these interfaces alone: the host
// creates the module's main class by name and talks to it as a GameModule; the game
// finds its host as the parent in the display tree, if that parent is a GameHost.
// Everything here is inline so that each side carries its own copy.

// What the host may call on the game's main object.
class GameModule {
public:
    virtual ~GameModule() = default;
    virtual void Main() = 0;
    virtual void setPortal(const std::string& pType = "GP") = 0;
    virtual void setOSDefinitions(const std::string& osType) = 0;
    virtual void checkCircleLogo() = 0;
    virtual void pauseGame() = 0;
    virtual void unpauseGame() = 0;
    // What the game needs in the host's symbols and does not find there; the host does
    // not start a game whose assets lack something.
    virtual std::vector<std::string> assetProblems(const engine::SymbolLibrary& lib) const { return {}; }
    // The buttons its screens need that the art does not show pressable (drawn inside
    // the visible area at a size a finger can press); checked with assetProblems.
    virtual std::vector<std::string> pressProblems(engine::SymbolLibrary& lib) const { return {}; }
};

// What the game may call on its host. Every use is skipped when the game runs alone.
class GameHost {
public:
    virtual ~GameHost() = default;
    // "menu" until the game module has been started, "play" from then on.
    virtual std::string getGameState() const = 0;
    virtual void trackScreen(const std::string& name = "unknown") = 0;
    // Hands the host's portal code (its platform's) back to the game.
    virtual void setPortal(const std::string& code = "GP") = 0;
    // Optional hand-back from the win and lose screens; this host does not offer it.
    virtual bool offersBackBtnPress() const { return false; }
    virtual void backBtn_Press() {}
    // The symbols the host has loaded, shared with the game (null: the game loads its own).
    virtual engine::SymbolLibrary* library() { return nullptr; }
};

// The functions a module exports so that its classes can be found and created by name:
//   extern "C" bool limelight_has_class(const char* className);
//   extern "C" engine::Clip* limelight_create(const char* className);
// limelight_create returns a new object owned by the caller, or null when the module has
// no such class.
#define LIMELIGHT_HAS_CLASS_SYMBOL "limelight_has_class"
#define LIMELIGHT_CREATE_SYMBOL "limelight_create"
namespace engine {
class Clip;
}
using LimelightHasClassFn = bool (*)(const char*);
using LimelightCreateFn = engine::Clip* (*)(const char*);
