#pragma once

struct SDL_Window;

namespace engine {

// Whether the system puts the window in full screen when SDL asks it to. On X11 that is
// the window manager's work, and it is done only where one runs and says it offers it; a
// bare X server (a kiosk without a window manager) leaves the window as it was while SDL
// draws for the whole display, so only the picture's top-left part would show. Other
// systems make their windows full screen themselves.
bool systemMakesFullScreen(SDL_Window* window);

}  // namespace engine
