/*
 * Lets a screen reach the controller, sound, stage and host around it, with a null check at each
 * step, so that a missing one means nothing happens. Nothing is remembered between calls, so the
 * answers follow the screen as it enters or leaves the tree. The name lookups go downwards and
 * return plain pointers, which do not keep the element alive.
 */
#include "screens/ScreenSupport.h"

#include "audio/SoundController_Limelight.h"
#include "engine/platform/Platform.h"
#include "game/Limelight.h"

namespace screens {

Limelight* controllerOf(const engine::DisplayObject* o) {
    for (auto* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (auto* game = dynamic_cast<Limelight*>(p)) return game;
    return nullptr;
}

void playSound(int id) {
    if (auto& sc = Limelight::soundController) sc->playSound(id);
}

void stopSound(int id) {
    if (auto& sc = Limelight::soundController) sc->stopSound(id);
}

void stopAllSoundEffects() {
    if (auto& sc = Limelight::soundController) sc->stopAllSoundEffects();
}

engine::Stage* stageFor(const engine::DisplayObject* o) {
    if (o)
        if (engine::Stage* s = o->stage()) return s;
    engine::Platform* p = engine::platform();
    return p ? &p->stage() : nullptr;
}

void showPointer(const engine::DisplayObject* o) {
    if (engine::Stage* s = stageFor(o)) s->showPointer();
}

engine::Clip* clipNamed(const engine::Container& in, std::string_view name) {
    return in.child<engine::Clip>(name);
}

engine::DisplayObject* findNamed(const engine::Container& in, std::string_view name) {
    if (engine::DisplayObject* here = in.childByName(name)) return here;
    // Each child's whole subtree is searched before the next child's, so a match deep in the first
    // box wins over a shallower one in the second.
    for (const engine::DisplayPtr& c : in.children())
        if (const engine::Container* box = c ? c->asContainer() : nullptr)
            if (engine::DisplayObject* found = findNamed(*box, name)) return found;
    return nullptr;
}

void handBackToHost(const engine::DisplayObject& screen) {
    auto* game = dynamic_cast<Limelight*>(screen.parent());
    if (!game) return;
    GameHost* host = game->host();
    if (host && host->offersBackBtnPress()) host->backBtn_Press();
}

std::string targetName(const engine::Event& e) {
    auto* t = e.targetObject();
    return t ? t->name() : std::string{};
}

}  // namespace screens
