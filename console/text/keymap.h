#pragma once
// What a key means to the console, decided here once for every back end: the terminal's raw mode
// gives the interrupt and suspend keys to the terminal, READKEY and the line input ask this map.
#include "console/codes/keys.h"

// The interrupt key: "^C" and exit code 255 at any console operation. On a terminal its signal
// comes from the terminal itself; on a stream it is the byte.
constexpr int INTERRUPT_KEY = KEY_CTRL_C;
// Suspends the run on a terminal (job control).
constexpr int SUSPEND_KEY = KEY_CTRL_Z;

enum class KeyMeaning { Character, Interrupt, LineEnd, EraseBack, EraseLine, Ignored, InputEnd };

// A key at a line input, `typed` at a terminal or else a stream's byte. A terminal's Enter is CR
// (an LF ends a line too); a stream ends its lines with LF, and the CR of its CR LF ends nothing.
// Other control characters are characters: they end a number's token where they stand.
constexpr KeyMeaning meaningInLine(int key, bool typed) {
    if (key == BYTE_END) return KeyMeaning::InputEnd;
    if (key == INTERRUPT_KEY) return KeyMeaning::Interrupt;
    if (key == KEY_LF || (typed && key == KEY_CR)) return KeyMeaning::LineEnd;
    if (key == KEY_BACKSPACE || key == KEY_DELETE) return KeyMeaning::EraseBack;
    if (key == KEY_ESC) return KeyMeaning::EraseLine;
    if (key == KEY_CR || key < 0 || key >= KEY_SPECIAL) return KeyMeaning::Ignored;
    return KeyMeaning::Character;
}

// A single key, as READKEY takes it: only the interrupt key and the input's end are not keys.
constexpr bool interrupts(int key) { return key == INTERRUPT_KEY; }
