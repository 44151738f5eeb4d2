#pragma once
// A display that goes away while the window lives (its server ended, the connection killed, the
// window destroyed by another client) ends the run at once: exit code 1, no message, the
// terminal restored. Left to themselves, Xlib would print its complaint onto the console and
// exit on its own, and SDL would report a lost Wayland compositor as the end of the session.
#include "console/window/sdl_library.h"

// Takes over Xlib's handlers of protocol and connection errors for the window's display; a
// window on another kind of display needs nothing here.
void watchDisplayOf(const SdlLibrary& sdl, SDL_Window* window);

// Ends the run when the window's Wayland connection has failed; SDL tells of that only by
// the event of the session's end, which otherwise counts as the window closed.
void endRunIfDisplayLost(const SdlLibrary& sdl, SDL_Window* window);
