#include "engine/platform/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace engine {

bool systemMakesFullScreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // Xlib is the one SDL runs on, looked up while the window is open: the game itself
    // does not link it.
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib) return true;
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetWindowProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                      unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    auto internAtom = reinterpret_cast<InternAtom>(SDL_LoadFunction(xlib, "XInternAtom"));
    auto getProperty = reinterpret_cast<GetWindowProperty>(SDL_LoadFunction(xlib, "XGetWindowProperty"));
    auto release = reinterpret_cast<Free>(SDL_LoadFunction(xlib, "XFree"));
    bool offered = true;
    if (internAtom && getProperty && release) {
        // The window manager lists what it offers on the root window; with none running
        // the list is not there.
        Display* display = info.info.x11.display;
        const Atom supported = internAtom(display, "_NET_SUPPORTED", True);
        const Atom fullScreen = internAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        offered = false;
        if (supported != None && fullScreen != None &&
            getProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type, &format,
                        &count, &after, &data) == Success &&
            data) {
            const auto* atoms = reinterpret_cast<const Atom*>(data);
            offered = type == XA_ATOM && format == 32 && std::find(atoms, atoms + count, fullScreen) != atoms + count;
            release(data);
        }
    }
    SDL_UnloadObject(xlib);
    return offered;
#else
    (void)window;
    return true;
#endif
}

}  // namespace engine
