#pragma once
#include <cstdint>

// The game's look, which the host and the game module each hand the engine (it has none
// of its own): the face and the colour of a text whose symbol names neither, and the
// title of the window.
namespace game_look {

inline constexpr const char* textFace = "Comic Neue";
inline constexpr std::uint32_t textColor = 0x3B2A4A;  // RGB, a dark ink
inline constexpr const char* windowTitle = "Limelight";

}  // namespace game_look
