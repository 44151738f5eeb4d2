#pragma once
// The choice of the console's output back end, made once at start. Only console.cpp includes this.
#include "console/text/console_output.h"

// The first back end of the list in back_ends.cpp that takes the output on `fd`.
ConsoleOutput& chooseOutput(int fd, bool terminalInput);
