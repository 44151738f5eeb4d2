#pragma once
// The main loop: one pass after another until the user declines to start again.

[[noreturn]] void SECTORPLAN();
