// Runs a program with a file's bytes waiting in a pipe on its standard input, and no shell or
// writer process in between: a whole-process benchmark then times the program alone, fed as a
// script feeds it. Usage: pipe_feed INPUT-FILE PROGRAM [ARGUMENTS...]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: pipe_feed INPUT-FILE PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    char input[4096];  // a scripted pass is far smaller; the pipe holds it whole
    const int file = open(argv[1], O_RDONLY);
    const ssize_t size = file < 0 ? -1 : read(file, input, sizeof input);
    int ends[2];
    if (size < 0 || size == sizeof input || pipe(ends) != 0 || write(ends[1], input, size) != size) {
        std::perror("pipe_feed");
        return 2;
    }
    close(file);
    close(ends[1]);  // the program sees end of input after the script, as after a real writer
    dup2(ends[0], 0);
    close(ends[0]);
    execv(argv[2], argv + 2);
    std::perror("pipe_feed: exec");
    return 127;
}
