#pragma once
// The choice of the console's back end, made once at start. Only console.cpp includes this.
#include "console/text/console_back_end.h"

// The first back end of the list in back_ends.cpp that serves the run: on standard input and
// output, or on the descriptors given (for tests; a page's back end takes none).
ConsoleBackEnd& chooseBackEnd();
ConsoleBackEnd& chooseBackEndOn(int inputFd, int outputFd);
