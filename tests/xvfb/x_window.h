#pragma once
// What a window manager would do to the program's window, for the tests that have none.
#include <string>

// Moves the top-level window of that name to the screen's corner and gives it the size, as a
// window manager maximizing it would; false when there is no such window.
bool resizeWindow(const std::string& display, const std::string& name, int width, int height);

// Asks the window to close, as a window manager does for its close button (WM_DELETE_WINDOW).
bool closeWindow(const std::string& display, const std::string& name);

// A key pressed and released in the window: the key of the X key symbol given (XK_n is 'n'),
// with Shift or Ctrl held when asked.
enum class Held { NOTHING, SHIFT, CTRL };
bool typeInWindow(const std::string& display, const std::string& name, unsigned long keysym, Held held = Held::NOTHING);
