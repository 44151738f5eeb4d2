#pragma once
// SDL2, loaded when the graphics screen is first opened, never at start: a run without the side
// view starts as fast as a program without graphics, and runs where SDL2 is not installed.
#include <SDL2/SDL.h>

struct SDL_SysWMinfo;

// The functions of SDL2 that the window uses, looked up by name; their types come from SDL2's
// headers, so a mismatch shows at build time (the one written out is checked against its own).
struct SdlLibrary {
    decltype(&SDL_SetHintWithPriority) SetHintWithPriority;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_Quit) Quit;
    decltype(&SDL_CreateWindow) CreateWindow;
    decltype(&SDL_DestroyWindow) DestroyWindow;
    decltype(&SDL_GetWindowSurface) GetWindowSurface;
    decltype(&SDL_UpdateWindowSurface) UpdateWindowSurface;
    decltype(&SDL_MapRGB) MapRGB;
    decltype(&SDL_FillRect) FillRect;
    decltype(&SDL_LockSurface) LockSurface;
    decltype(&SDL_UnlockSurface) UnlockSurface;
    decltype(&SDL_PollEvent) PollEvent;
    decltype(&SDL_WaitEventTimeout) WaitEventTimeout;
    decltype(&SDL_StartTextInput) StartTextInput;
    SDL_bool (*GetWindowWMInfo)(SDL_Window* window, SDL_SysWMinfo* info);
};

// SDL2 by its shared-library name through the system's loader (never a file in the current
// directory, which would run whatever code lies there); nullptr when it cannot be loaded or a
// function is missing. Loaded once and kept for the rest of the run.
const SdlLibrary* loadSdlLibrary();
