/*
 * Ends the process through _exit, skipping atexit handlers and stdio flushing.
 */
#include "console/end_run_now.h"

#include <unistd.h>

void endRunNow(int code) { _exit(code); }
