#pragma once
// Runs the built program as a user's script would: bytes on standard input through a pipe,
// standard output and standard error captured, the exit code returned.
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

struct ProgramRun {
    std::string out;
    std::string err;
    int exitCode = -1;  // the exit code, or 128 + the signal that ended the program
    bool signalled = false;
    bool timedOut = false;
};

struct RunOptions {
    std::vector<std::string> command;                         // empty: programCommand()
    std::string workingDirectory;                             // empty: the test's own
    std::vector<std::pair<std::string, std::string>> setEnv;  // added or replaced
    std::vector<std::string> unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
    std::string stdoutPath;  // empty: captured through a pipe
    int timeoutSeconds = 20;
};

// The program under test, as built beside the tests.
const char* programPath();

// The command that starts it: the program, behind the emulator of a build for another processor
// (qemu-user for arm64), which this machine cannot start by itself.
std::vector<std::string> programCommand();

ProgramRun runProgram(const std::string& input, const RunOptions& options = {});

// Feeds `input` to a started child through `inFd` while gathering what comes on `outFd` and
// `errFd`, until both close or the time is up (then the child, or with `killGroup` its whole
// process group, is killed); closes the three descriptors and waits for the child.
ProgramRun exchangeWithChild(pid_t pid, int inFd, int outFd, int errFd, const std::string& input, int timeoutSeconds,
                             bool killGroup = false);

// The input that answers the seven geometry prompts of the worked example.
extern const char* const WORKED_EXAMPLE;

// A fresh empty directory under the system's temporary directory, removed with its contents
// when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string readFile(const std::string& path);
