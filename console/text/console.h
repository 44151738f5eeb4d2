#pragma once
// The text console the program speaks to: an 80 by 25 colour text screen with a text window,
// single keys, typed lines and typed numbers, and the ends of a run. Behind it is one back end,
// chosen at start: a terminal, a plain stream (pipe or file), or a web page's terminal.
#include <string>
#include <string_view>

#include "console/codes/colours.h"
#include "console/numbers/real.h"
#include "console/run/failure.h"

// Chooses the back end (which puts a terminal in raw mode) and arranges that every way out of the run
// restores it. Called once, first thing in main.
void startConsole();

// Foreground 0 to 15 for later text and echoes; background 0 to 7.
void TEXTCOLOR(int colour);
void TEXTBACKGROUND(int colour);

// Columns and rows from 1, corners included; the cursor goes to its top-left corner. Ignored when
// x1 > x2, y1 > y2 or a corner is off the screen.
void WINDOW(int x1, int y1, int x2, int y2);

// Fills the window with blanks in the current colours; the cursor goes to its top-left corner.
void CLRSCR();

// Text at the cursor in the current colours, wrapping at the window's right edge and scrolling
// the window below its last line. WRITELN adds the line end (CR LF).
void WRITE(std::string_view text);
void WRITELN(std::string_view text = {});

// One key, not shown. A function or cursor key gives 0, then its scan code at the next call.
char READKEY();

// One typed line, echoed in the current colours and edited (Backspace, Esc), at most 126
// characters; Enter ends it and moves to the next line.
std::string READLINE();

// One number from typed lines: blanks, control characters and line ends are skipped, new lines
// read as needed; the token is read as a real (error 106 or 205) and the rest of its line dropped.
Real READNUMBER();

// Ends the run with the exit code, the terminal restored and the screen left as it is.
[[noreturn]] void HALT(int exitCode);

// Writes "Runtime error NNN at LOCATION." and a line end at the cursor, then ends the run
// with the code as exit code.
[[noreturn]] void reportRuntimeError(const RunError& error);

// A graphics screen that is open offers its keys too; READKEY then waits on both without
// spinning, in turns: the screen's wait for up to the given milliseconds (a key from the screen,
// 0..255 a character, KEY_SPECIAL + scan code for a function or cursor key; BYTE_TIMEOUT; or
// KEY_INPUT_READY when it has no keys), then the console's own input for as long, whose
// signals (a resize, a continue) are seen there. Installed by INITGRAPH, removed by CLOSEGRAPH.
using WindowKeyWait = int (*)(int timeoutMs);
void setWindowKeyWait(WindowKeyWait wait);  // nullptr when the screen closes
