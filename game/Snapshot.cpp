#include "game/Snapshot.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Leaves.h"
#include "engine/render/Offscreen.h"

namespace snapshot {

bool draw(const engine::DisplayObject& content, engine::Picture& into) {
    // In stage space: the picture lies at the pause screen's origin, which is the stage's.
    engine::drawToPicture(into, content, content.concatenatedMatrix());
    return true;
}

}  // namespace snapshot
