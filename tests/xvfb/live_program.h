#pragma once
// The built program running while a test watches it: keys sent on a pipe one batch at a time,
// standard output and standard error collected in files, the exit code waited for.
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// Variables set in a program's environment, each a name and its value.
using Environment = std::vector<std::pair<std::string, std::string>>;

class LiveProgram {
public:
    // DISPLAY as given (empty: unset); WAYLAND_DISPLAY always unset.
    explicit LiveProgram(const std::string& display);
    // DISPLAY and WAYLAND_DISPLAY unset, then the variables given set; the program run by the
    // command given before it (its words, found on PATH: a tracer, ...), if any.
    explicit LiveProgram(const Environment& environment, const std::vector<std::string>& runner = {});
    ~LiveProgram();
    LiveProgram(const LiveProgram&) = delete;
    LiveProgram& operator=(const LiveProgram&) = delete;

    void send(const std::string& keys);
    std::string out() const;
    std::string err() const;
    // Waits until standard output holds the text so many times, at most 20 seconds.
    bool waitForOutput(const std::string& text, int times = 1) const;
    // The exit code, or -1 when the program is still running after the seconds given.
    int waitForExit(int seconds = 20);
    // The shared libraries mapped into the running program (when it has no runner).
    std::string mappedFiles() const;

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int exitCode_ = -1;
    std::string directory_;
};

// Milliseconds of a monotonic clock.
long long nowMs();
