/*
 * A child process is started with its three standard streams on pipes, then one poll loop feeds
 * and drains them together until both outputs close or the deadline passes. runProgram does the
 * fork and hands the parent's pipe ends to exchangeWithChild, which can also serve a child started
 * elsewhere. The exit status is collected last, after the descriptors are closed.
 */
#include "tests/support/run_program.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

const char* const WORKED_EXAMPLE = "60\n2\n10\n52\n20\n60\n5\n";

const char* programPath() { return SECTORPLAN_PROGRAM; }

std::vector<std::string> programCommand() {
    std::vector<std::string> command = {
#include "program_emulator.inc"
    };
    command.emplace_back(programPath());
    return command;
}

namespace {

long long nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

}  // namespace

ProgramRun runProgram(const std::string& input, const RunOptions& options) {
    // With the signal ignored, writing to a child that has stopped reading returns an error
    // instead of ending the test process.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> command = options.command.empty() ? programCommand() : options.command;
    // The pointers lead into the strings of command, which must therefore stay unchanged until the
    // exec.
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    int in[2], out[2], err[2];
    // The copies made by dup2 lose the close-on-exec flag, so the program keeps only descriptors
    // 0, 1 and 2. A leftover write end of its own input would keep it from ever seeing the end of
    // that input.
    if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC)) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        if (options.stdoutPath.empty()) {
            dup2(out[1], 1);
        } else {
            const int fd = open(options.stdoutPath.c_str(), O_WRONLY);
            dup2(fd, 1);
        }
        dup2(err[1], 2);
        // _exit leaves the child without running the exit handlers or flushing the buffers it
        // shares by copy with the test.
        if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(126);
        for (const auto& name : options.unsetEnv) unsetenv(name.c_str());
        for (const auto& [name, value] : options.setEnv) setenv(name.c_str(), value.c_str(), 1);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    // The parent must drop the child's ends, or its reads of the outputs would never reach their
    // end.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    return exchangeWithChild(pid, in[1], out[0], err[0], input, options.timeoutSeconds);
}

ProgramRun exchangeWithChild(pid_t pid, int inFd, int outFd, int errFd, const std::string& input, int timeoutSeconds,
                             bool killGroup) {
    // A blocking write of a long input could stall while the child itself waits for its full
    // output pipe to be emptied.
    fcntl(inFd, F_SETFL, O_NONBLOCK);
    ProgramRun run;
    std::size_t sent = 0;
    if (input.empty()) {
        close(inFd);
        inFd = -1;
    }
    const long long deadline = nowMs() + timeoutSeconds * 1000LL;
    bool outOpen = true, errOpen = true;
    while (outOpen || errOpen) {
        // poll passes over a negative descriptor, so a closed stream stays in its slot without
        // being reported.
        pollfd fds[3] = {{outOpen ? outFd : -1, POLLIN, 0}, {errOpen ? errFd : -1, POLLIN, 0}, {inFd, POLLOUT, 0}};
        const long long left = deadline - nowMs();
        if (left <= 0) {
            run.timedOut = true;
            kill(killGroup ? -pid : pid, SIGKILL);
            break;
        }
        if (poll(fds, 3, static_cast<int>(left)) < 0 && errno != EINTR) break;
        char buffer[8192];
        for (int i = 0; i < 2; ++i) {
            // A hang-up may still leave bytes in the pipe; only a read that returns no bytes marks
            // the stream as closed.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? run.out : run.err).append(buffer, static_cast<std::size_t>(n));
            } else {
                (i == 0 ? outOpen : errOpen) = false;
            }
        }
        if (inFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = write(inFd, input.data() + sent, input.size() - sent);
            if (n > 0) sent += static_cast<std::size_t>(n);
            if (n < 0 || sent == input.size()) {
                // Closing after the last byte is what tells the child that its input has ended.
                close(inFd);
                inFd = -1;
            }
        }
    }
    if (inFd >= 0) close(inFd);
    close(outFd);
    close(errFd);
    int status = 0;
    waitpid(pid, &status, 0);
    run.signalled = WIFSIGNALED(status);
    // A child ended by SIGKILL, signal 9, reports 137.
    run.exitCode = run.signalled ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    return run;
}

TempDir::TempDir() {
    // mkdtemp replaces the six X's in place; when it fails, path_ stays empty.
    std::string pattern = (std::filesystem::temp_directory_path() / "sectorplan-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}
