#include "console/window/display_loss.h"

#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>

#include "console/run/exit_handling.h"

namespace {

// SDL has loaded these libraries itself by the time a window is open; they are looked up, never
// loaded a second time.
constexpr const char* X11_LIBRARY_NAME = "libX11.so.6";
constexpr const char* WAYLAND_LIBRARY_NAME = "libwayland-client.so.0";

// Xlib's own handlers print their complaint and exit(); after a lost connection Xlib exits
// whatever its handler does, so none of ours returns.
int onXError(Display*, XErrorEvent*) { endRunNow(1); }
int onXConnectionLost(Display*) { endRunNow(1); }
void onXConnectionExit(Display*, void*) { endRunNow(1); }

template <typename Function>
Function lookUp(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

bool windowInfo(const SdlLibrary& sdl, SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return window != nullptr && sdl.GetWindowWMInfo(window, &info) == SDL_TRUE;
}

}  // namespace

void watchDisplayOf(const SdlLibrary& sdl, SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!windowInfo(sdl, window, info) || info.subsystem != SDL_SYSWM_X11) return;
    void* x11 = dlopen(X11_LIBRARY_NAME, RTLD_NOW | RTLD_NOLOAD);
    if (x11 == nullptr) return;
    if (auto setErrorHandler = lookUp<decltype(&XSetErrorHandler)>(x11, "XSetErrorHandler")) setErrorHandler(onXError);
    if (auto setIoErrorHandler = lookUp<decltype(&XSetIOErrorHandler)>(x11, "XSetIOErrorHandler"))
        setIoErrorHandler(onXConnectionLost);
    // Since libX11 1.7 a connection's own exit handler follows the one above; older ones lack it.
    if (auto setIoErrorExitHandler = lookUp<decltype(&XSetIOErrorExitHandler)>(x11, "XSetIOErrorExitHandler"))
        setIoErrorExitHandler(info.info.x11.display, onXConnectionExit, nullptr);
    dlclose(x11);
}

void endRunIfDisplayLost(const SdlLibrary& sdl, SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!windowInfo(sdl, window, info) || info.subsystem != SDL_SYSWM_WAYLAND) return;
    void* wayland = dlopen(WAYLAND_LIBRARY_NAME, RTLD_NOW | RTLD_NOLOAD);
    if (wayland == nullptr) return;
    using GetError = int (*)(wl_display*);
    const auto getError = lookUp<GetError>(wayland, "wl_display_get_error");
    const bool lost = getError != nullptr && getError(info.info.wl.display) != 0;
    dlclose(wayland);
    if (lost) endRunNow(1);
}
