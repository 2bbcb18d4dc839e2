// Which symbol library the game builds its screens and stages from.
#include <iostream>
#include <memory>
#include <set>
#include <vector>

#include "engine/assets/SymbolLibrary.h"
#include "engine/platform/Platform.h"
#include "game/Limelight.h"
#include "game/SymbolScripts.h"

namespace {
engine::SymbolLibrary* given = nullptr;
std::uint64_t givenSerial = 0;
std::unique_ptr<engine::SymbolLibrary> own;

std::vector<symbol_scripts::Installer>& installers() {
    static std::vector<symbol_scripts::Installer> list;
    return list;
}
}  // namespace

void symbol_scripts::add(Installer installer) {
    installers().push_back(installer);
    if (given) installer(*given);
}

void symbol_scripts::installAll(engine::SymbolLibrary& lib) {
    for (auto& i : installers()) i(lib);
}

void Limelight::setLibrary(engine::SymbolLibrary* lib) {
    if (lib == given && (!lib || lib->serial() == givenSerial)) return;
    given = lib;
    givenSerial = lib ? lib->serial() : 0;
    // A library given again (a test program's shared one, from test to test) keeps the
    // actions it has: a second copy of each would run every action twice.
    static std::set<std::uint64_t> installed;
    if (lib && installed.insert(lib->serial()).second) symbol_scripts::installAll(*lib);
}

engine::SymbolLibrary* Limelight::library() {
    // The host's library is asked for every time: a host (and its library) may be gone
    // and another one started in the same process.
    if (Limelight* game = current())
        if (GameHost* h = game->host())
            if (engine::SymbolLibrary* lib = h->library()) {
                setLibrary(lib);
                return lib;
            }
    if (given) return given;
    // Running without a host: load the assets ourselves, once.
    if (!own) {
        engine::Platform* p = engine::platform();
        if (!p) return nullptr;
        own = std::make_unique<engine::SymbolLibrary>(p->files());
        if (own->files().kind("symbols") == engine::FileKind::Folder) {
            try {
                own->loadFolder("symbols");
            } catch (const std::exception& e) {
                // A broken asset folder is a build fault, not the player's: say it once
                // and go on with what we have (screens come up empty).
                std::cerr << "Limelight: cannot load symbols: " << e.what() << "\n";
            }
        }
    }
    setLibrary(own.get());
    return own.get();
}
