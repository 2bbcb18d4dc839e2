#pragma once
#include <functional>

namespace engine {
class SymbolLibrary;
}

// Frame scripts that belong to symbols (every instance runs them), registered by the
// game's code at load time and installed into whichever library the game builds from.
namespace symbol_scripts {

using Installer = std::function<void(engine::SymbolLibrary&)>;
// Runs the installer on the game's library now if there is one, and on every library
// the game is given later.
void add(Installer installer);
// Installs every installer into lib (done by Limelight::setLibrary).
void installAll(engine::SymbolLibrary& lib);

}  // namespace symbol_scripts

#define LIMELIGHT_SYMBOL_SCRIPTS_CAT2(a, b) a##b
#define LIMELIGHT_SYMBOL_SCRIPTS_CAT(a, b) LIMELIGHT_SYMBOL_SCRIPTS_CAT2(a, b)
// LIMELIGHT_SYMBOL_SCRIPTS([](engine::SymbolLibrary& lib) { lib.addFrameScript(...); })
#define LIMELIGHT_SYMBOL_SCRIPTS(fn)                                                  \
    namespace {                                                                       \
    const bool LIMELIGHT_SYMBOL_SCRIPTS_CAT(symbolScripts_, __LINE__) =                \
        (symbol_scripts::add(fn), true);                                               \
    }
