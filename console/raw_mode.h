#pragma once
// Raw mode lets single keys through unechoed, Ctrl-C included as a byte; the saved settings come
// back on every way out of the run.

// Saves the terminal's settings and switches it to raw input. False when `fd` is no terminal.
bool enterRawMode(int fd);

// Puts the saved settings back; safe inside a signal handler, harmless when never entered.
void leaveRawMode();
