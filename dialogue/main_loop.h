#pragma once
// The main loop: one pass after another until the user declines to start again.

[[noreturn]] void SECTORPLAN();

// Called once in each pass, when its results are on the screen and before the questions about
// them: the one place where a build hands each pass's results on beyond the console. main()
// installs it, as it chooses the graphics device; with none (nullptr) nothing is called.
void usePassFinishedHook(void (*hook)());
