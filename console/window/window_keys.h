#pragma once
// The keys of the graphics window in the console's terms: 0..255 a character, 256 + the PC scan
// code for a cursor or function key (READKEY then gives 0 and the code, as from the terminal).
#include <string_view>

#include "console/codes/keys.h"

// Closing the window counts as a key, and never as the "n" that would end the run.
constexpr int WINDOW_CLOSED_KEY = KEY_ESC;

// A typed text (UTF-8, as the window reports it, so that the keyboard layout holds): its first
// character when that is one of the first 256 code points, otherwise '?'.
int keyFromText(std::string_view utf8);

// A key pressed: the physical key as its USB HID usage (which SDL's scancodes are), the layout's
// key code and whether Ctrl is held. Enter, Esc, Backspace, Tab and Ctrl with a letter give their
// control character; cursor and function keys their scan code; a key that types a character
// gives NOT_A_KEY, since its character comes as text.
int keyFromKeyDown(int usage, int keycode, bool ctrl);
