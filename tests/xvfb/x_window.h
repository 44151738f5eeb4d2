#pragma once
// What a window manager would do to the program's window, for the tests that have none.
#include <string>

// Moves the top-level window of that name to the screen's corner and gives it the size, as a
// window manager maximizing it would; false when there is no such window.
bool resizeWindow(const std::string& display, const std::string& name, int width, int height);
