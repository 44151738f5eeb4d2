/*
 * The program runs as a child whose keys come from a pipe and whose output goes to files in a
 * temporary directory, so a test can look at the output again and again while it runs. Waiting is
 * done by polling against a monotonic deadline. The exit code is kept once collected, and the
 * destructor relies on it to know whether a child is still left to kill.
 */
#include "tests/xvfb/live_program.h"

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/support/run_program.h"

long long nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

namespace {

Environment x11Environment(const std::string& display) {
    if (display.empty()) return {};
    return {{"DISPLAY", display}};
}

}  // namespace

LiveProgram::LiveProgram(const std::string& display) : LiveProgram(x11Environment(display)) {}

LiveProgram::LiveProgram(const Environment& environment, const std::vector<std::string>& runner) {
    std::signal(SIGPIPE, SIG_IGN);
    std::string pattern = (std::filesystem::temp_directory_path() / "sectorplan-xvfb-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    // Stored before the pipe is made, so the destructor removes the directory even if a later step
    // fails.
    directory_ = pattern;
    int keys[2];
    if (pipe2(keys, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(keys[0], 0);
        // A file never fills up as a pipe does, so the program is not held back when the test is
        // slow to read.
        dup2(open((directory_ + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        dup2(open((directory_ + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        if (chdir(directory_.c_str()) != 0) _exit(126);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("DISPLAY");
        // Set after the two removals, so the given variables may bring either display back.
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> words;
        for (const std::string& word : runner) words.push_back(const_cast<char*>(word.c_str()));
        words.push_back(const_cast<char*>(programPath()));
        words.push_back(nullptr);
        execvp(words[0], words.data());
        _exit(127);
    }
    close(keys[0]);
    input_ = keys[1];
}

LiveProgram::~LiveProgram() {
    if (input_ >= 0) close(input_);
    // Once the exit code is collected the process id may belong to another process, so it must not
    // be signalled. The kill also comes before the directory is removed, while nothing writes
    // there any more.
    if (pid_ > 0 && exitCode_ < 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
}

void LiveProgram::send(const std::string& keys) {
    if (write(input_, keys.data(), keys.size()) < 0) {
        close(input_);
        // Marks the pipe as closed, so the destructor does not close the same number again.
        input_ = -1;
    }
}

std::string LiveProgram::out() const { return readFile(directory_ + "/out"); }

std::string LiveProgram::err() const { return readFile(directory_ + "/err"); }

namespace {

// Counts without overlap: "aa" occurs twice in "aaaa". The text must not be empty, as the search
// advances by its length.
int occurrences(const std::string& in, const std::string& text) {
    int count = 0;
    for (std::size_t at = in.find(text); at != std::string::npos; at = in.find(text, at + text.size())) ++count;
    return count;
}

}  // namespace

bool LiveProgram::waitForOutput(const std::string& text, int times) const {
    const long long deadline = nowMs() + 20000;
    // The whole file is read afresh on each turn, so output from before the call counts towards
    // the number too.
    while (occurrences(out(), text) < times) {
        if (nowMs() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

int LiveProgram::waitForExit(int seconds) {
    // A child can be waited for only once, so later calls answer from the stored code.
    if (exitCode_ >= 0) return exitCode_;
    const long long deadline = nowMs() + seconds * 1000LL;
    for (;;) {
        int status = 0;
        // WNOHANG returns at once while the program runs; the check comes before the deadline, so
        // even zero seconds gives one look.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return exitCode_;
        }
        if (nowMs() > deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Must be called while the program runs, since the kernel lists the mappings of a live process
// only.
std::string LiveProgram::mappedFiles() const { return readFile("/proc/" + std::to_string(pid_) + "/maps"); }
