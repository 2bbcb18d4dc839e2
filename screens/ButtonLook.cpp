// Authored buttons are two-frame clips labelled "up" and "down". Left alone a clip
// plays, so they would flicker between the two; here they rest on "up" and show
// "down" while a finger is on them. Installed for every such symbol of the library.
#include <string>

#include "engine/assets/SymbolLibrary.h"
#include "game/SymbolScripts.h"

namespace {
const char pressLook = 0;  // listener key shared by every button

bool isButton(const engine::Timeline& tl) {
    return tl.className.empty() && tl.totalFrames == 2 && tl.frameOfLabel("up") == 1 && tl.frameOfLabel("down") == 2;
}

void listenForPresses(engine::Clip& button) {
    using engine::EventType;
    auto lifetime = button.weak_from_this();
    auto show = [&button](const char* look) {
        return [&button, look](engine::Event&) { button.gotoAndStop(look); };
    };
    button.addListener(EventType::PointerDown, &pressLook, show("down"), lifetime);
    button.addListener(EventType::PointerUp, &pressLook, show("up"), lifetime);
    button.addListener(EventType::PointerOut, &pressLook, show("up"), lifetime);
}

void install(engine::SymbolLibrary& lib) {
    for (const std::string& name : lib.symbols()) {
        const engine::Timeline* tl = lib.timeline(name);
        if (!tl || !isButton(*tl)) continue;
        lib.addFrameScript(name, 1, [](engine::Clip& c) {
            c.stop();
            listenForPresses(c);
        });
        lib.addFrameScript(name, 2, [](engine::Clip& c) { c.stop(); });
    }
}
}  // namespace

LIMELIGHT_SYMBOL_SCRIPTS(install)
