#pragma once
// Raw mode lets single keys through unechoed; the saved settings come back on every way out of
// the run, and while the run is stopped by job control. The terminal still turns Ctrl-C and
// Ctrl-Z into their signals, so that no wait, however deep in a library, is beyond their reach.

// Saves the terminal's settings and switches it to raw input. False when `fd` is no terminal.
bool enterRawMode(int fd);

// The saved settings back for a stop (job control); resumeRawMode takes raw mode up again.
// Both are safe in a signal handler and harmless when raw mode was never entered.
void suspendRawMode();
void resumeRawMode();

// The saved settings back for good; safe in a signal handler.
void leaveRawMode();
