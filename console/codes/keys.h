#pragma once
// Every key and key code of the console by name, and the values that stand for no key, each of
// which means one thing only. A key is 0..255, a character, or KEY_SPECIAL + the PC scan code of
// a cursor or function key (READKEY gives 0 and then that code).

// Control keys.
constexpr int KEY_CTRL_C = 3;  // the interrupt key
constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_TAB = 9;
constexpr int KEY_LF = 10;
constexpr int KEY_CR = 13;      // Enter on a terminal
constexpr int KEY_CTRL_Z = 26;  // suspends the run on a terminal
constexpr int KEY_ESC = 27;
constexpr int KEY_DELETE = 127;  // what most terminals send for Backspace

constexpr int KEY_SPECIAL = 256;  // + scan code: a cursor or function key

// PC scan codes of the cursor and function keys.
constexpr int SCAN_F1 = 59;  // F1 to F10 are 59 to 68
constexpr int SCAN_HOME = 71, SCAN_UP = 72, SCAN_PGUP = 73, SCAN_LEFT = 75, SCAN_RIGHT = 77, SCAN_END = 79,
              SCAN_DOWN = 80, SCAN_PGDN = 81, SCAN_INS = 82, SCAN_DEL = 83, SCAN_F11 = 133, SCAN_F12 = 134;

// Values that are no key.
constexpr int BYTE_TIMEOUT = -1;     // no byte came within the wait
constexpr int BYTE_END = -2;         // the input is closed (or can no longer be read)
constexpr int KEY_NONE = -3;         // an escape sequence that names no key we know, swallowed whole
constexpr int NOT_A_KEY = -5;        // a window event that is no key
constexpr int KEY_INPUT_READY = -6;  // the window's wait ends: the console's own input has a byte
constexpr int BYTE_WAKE = -7;        // a wait ended by one of the console's signals, with no byte
