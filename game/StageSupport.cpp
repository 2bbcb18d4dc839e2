#include "game/StageSupport.h"

#include <algorithm>

#include "audio/SoundController_Limelight.h"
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

bool WiredOnce::first(engine::DisplayObject* o) {
    if (!o) return false;
    std::erase_if(seen_, [](const std::weak_ptr<engine::DisplayObject>& w) { return w.expired(); });
    for (auto& w : seen_)
        if (w.lock().get() == o) return false;
    seen_.push_back(o->weak_from_this());
    return true;
}

}  // namespace stage_support
