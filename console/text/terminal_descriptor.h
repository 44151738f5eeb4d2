#pragma once
// A descriptor of a terminal of the console's own, for putting the terminal back from a signal
// handler: opened anew rather than duplicated, so that it can be non-blocking without changing
// the descriptor the shell shares, and a terminal that no longer reads cannot hold the end back.

// The terminal behind `fd` opened anew, non-blocking; `fd` itself when that cannot be done.
int openOwnTerminalDescriptor(int fd);

// False when the terminal is known to belong to another job (the run was put in the
// background): touching it then would stop the process. Safe in a signal handler.
bool inForeground(int fd);

// True when `a` and `b` are the same terminal, so that one descriptor of its own serves both.
bool sameTerminal(int a, int b);
