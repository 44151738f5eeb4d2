#pragma once
// A thread of the program's own, beside the one the run goes on in. It takes no signal sent to
// the process: Ctrl-C, job control and the deadly signals from outside are handled where the run
// goes on, never beside it. A fault of its own (a stack overflow, a bad address) it does take,
// and the deadly signals' handler then runs on a signal stack of the thread's own, so that the
// terminal is restored as after a fault on the main thread.
#include <functional>
#include <thread>

std::thread startProgramThread(std::function<void()> body);
