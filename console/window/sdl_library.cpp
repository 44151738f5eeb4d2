#include "console/window/sdl_library.h"

#include <SDL2/SDL_syswm.h>
#include <cstdlib>
#include <dlfcn.h>
#include <type_traits>

// The one function whose type is written out, so that its header's X11 names stay here.
static_assert(std::is_same_v<decltype(SdlLibrary::GetWindowWMInfo), decltype(&SDL_GetWindowWMInfo)>);

namespace {

constexpr const char* SDL_LIBRARY_NAME = "libSDL2-2.0.so.0";

// The side view needs no message bus, but SDL's start connects to the session bus (its screen
// saver and input method calls go there) and, given one, to the system bus. With no session bus
// named, the bus library starts one itself, running dbus-launch found through PATH; with one
// named, it connects to whatever that names. An address of a kind no bus library knows fails
// every connection at once, with nothing started and no socket touched.
constexpr const char* NO_BUS = "disabled:";
constexpr const char* BUS_VARIABLES[] = {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"};

template <typename Function>
bool lookUp(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

bool lookUpAll(void* library, SdlLibrary& sdl) {
    return lookUp(library, "SDL_SetHintWithPriority", sdl.SetHintWithPriority) &&
           lookUp(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
           lookUp(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) && lookUp(library, "SDL_Quit", sdl.Quit) &&
           lookUp(library, "SDL_CreateWindow", sdl.CreateWindow) &&
           lookUp(library, "SDL_DestroyWindow", sdl.DestroyWindow) &&
           lookUp(library, "SDL_GetWindowSurface", sdl.GetWindowSurface) &&
           lookUp(library, "SDL_UpdateWindowSurface", sdl.UpdateWindowSurface) &&
           lookUp(library, "SDL_MapRGB", sdl.MapRGB) && lookUp(library, "SDL_FillRect", sdl.FillRect) &&
           lookUp(library, "SDL_LockSurface", sdl.LockSurface) &&
           lookUp(library, "SDL_UnlockSurface", sdl.UnlockSurface) && lookUp(library, "SDL_PollEvent", sdl.PollEvent) &&
           lookUp(library, "SDL_WaitEventTimeout", sdl.WaitEventTimeout) &&
           lookUp(library, "SDL_StartTextInput", sdl.StartTextInput) &&
           lookUp(library, "SDL_GetWindowWMInfo", sdl.GetWindowWMInfo);
}

}  // namespace

const SdlLibrary* loadSdlLibrary() {
    static SdlLibrary sdl;
    static bool loaded = false;
    if (loaded) return &sdl;
    // Set before SDL or anything it loads can read them, while the run has no other thread.
    for (const char* variable : BUS_VARIABLES) setenv(variable, NO_BUS, 1);
    // A name without a slash is searched by the system loader in the places it is set up with.
    void* library = dlopen(SDL_LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    if (!lookUpAll(library, sdl)) {
        dlclose(library);
        return nullptr;
    }
    loaded = true;
    return &sdl;
}
