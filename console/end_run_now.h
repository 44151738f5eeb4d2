#pragma once
// Stand-in until the console's own async-signal-safe end of the run is in place.
[[noreturn]] void endRunNow(int code);
