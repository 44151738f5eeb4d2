// Times whole processes side by side: round after round, each program runs once, the order turned
// by one place each round (A B C, B C A, C A B, ...), so that a machine that gets busier or quieter
// during the run moves every program's times alike and none always follows the same neighbour.
// Each run is timed from its spawn to its end. Its standard input is the input file's bytes waiting
// in a fresh pipe ("pipe", as a script feeds it; the file must fit the pipe) or the file itself
// ("file", for long inputs); its output and errors go into a pipe that is read to the end. The file
// to remove, if it is there, is removed before each run, untimed, so that every run creates it anew.
// Prints one line a timed run: round, name, nanoseconds. A run that fails ends it all.
// Usage: paired_runs pipe|file INPUT-FILE ROUNDS WARMUP-ROUNDS FILE-TO-REMOVE NAME=PROGRAM...
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Program {
    std::string name;
    std::string path;
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "paired_runs: %s\n", what.c_str());
    std::exit(2);
}

long long nowNanoseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// One run of PROGRAM; returns its time in nanoseconds.
long long runOnce(const Program& program, bool inputInPipe, const std::string& inputPath, const std::string& input,
                  const std::string& toRemove) {
    unlink(toRemove.c_str());
    int in;
    if (inputInPipe) {
        int ends[2];
        if (pipe(ends) != 0) fail("pipe");
        if (write(ends[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) fail("input pipe");
        close(ends[1]);  // the program sees the end of its input after the script, as after a real writer
        in = ends[0];
    } else {
        in = open(inputPath.c_str(), O_RDONLY);
        if (in < 0) fail("cannot open " + inputPath);
    }
    int out[2];
    if (pipe(out) != 0) fail("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawn_file_actions_addclose(&actions, in);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* argv[] = {const_cast<char*>(program.path.c_str()), nullptr};

    const long long start = nowNanoseconds();
    pid_t child;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv, environ) != 0) fail("cannot start " + program.path);
    close(out[1]);
    char buffer[65536];
    while (read(out[0], buffer, sizeof buffer) > 0) {
    }
    int status;
    if (waitpid(child, &status, 0) != child) fail("waitpid");
    const long long end = nowNanoseconds();

    posix_spawn_file_actions_destroy(&actions);
    close(in);
    close(out[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail(program.name + " (" + program.path + ") failed");
    return end - start;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7 || (std::strcmp(argv[1], "pipe") != 0 && std::strcmp(argv[1], "file") != 0)) {
        std::fputs("usage: paired_runs pipe|file INPUT-FILE ROUNDS WARMUP-ROUNDS FILE-TO-REMOVE NAME=PROGRAM...\n",
                   stderr);
        return 2;
    }
    const bool inputInPipe = std::strcmp(argv[1], "pipe") == 0;
    const std::string inputPath = argv[2];
    const int rounds = std::atoi(argv[3]);
    const int warmup = std::atoi(argv[4]);
    const std::string toRemove = argv[5];
    std::vector<Program> programs;
    for (int i = 6; i < argc; ++i) {
        const char* equals = std::strchr(argv[i], '=');
        if (equals == nullptr) fail(std::string("not NAME=PROGRAM: ") + argv[i]);
        programs.push_back({std::string(argv[i], equals - argv[i]), equals + 1});
    }

    std::string input;
    if (inputInPipe) {
        FILE* file = std::fopen(inputPath.c_str(), "rb");
        if (file == nullptr) fail("cannot open " + inputPath);
        char chunk[4096];
        for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) input.append(chunk, got);
        std::fclose(file);
        if (input.size() >= 65536) fail("the input does not fit a pipe: give it as a file");
    }

    const int count = static_cast<int>(programs.size());
    for (int round = -warmup; round < rounds; ++round) {
        for (int turn = 0; turn < count; ++turn) {
            const Program& program = programs[((round % count + count) % count + turn) % count];
            const long long time = runOnce(program, inputInPipe, inputPath, input, toRemove);
            if (round >= 0) std::printf("%d\t%s\t%lld\n", round, program.name.c_str(), time);
        }
    }
    return 0;
}
