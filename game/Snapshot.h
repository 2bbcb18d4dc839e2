#pragma once

namespace engine {
class DisplayObject;
class Picture;
}  // namespace engine

namespace snapshot {

// Draws `content` as it looks on the stage now into `into` (its pixels in stage space,
// from (0, 0)), over what the picture already holds.
bool draw(const engine::DisplayObject& content, engine::Picture& into);

}  // namespace snapshot
