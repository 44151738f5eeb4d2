#pragma once
// For tests: the console started on descriptors of the test's choosing (pipes, a file, a pty)
// instead of standard input and output. The back ends are chosen for them as for the real ones.
void startConsoleOn(int inputFd, int outputFd);
