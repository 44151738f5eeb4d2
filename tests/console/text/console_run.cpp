#include "tests/console/text/console_run.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "console/text/console.h"
#include "console/text/console_testing.h"

namespace {

long long nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

[[noreturn]] void child(void (*operations)(), int in, int out) {
    startConsoleOn(in, out);
    try {
        operations();
        HALT(0);
    } catch (const RunError& error) {
        reportRuntimeError(error);
    } catch (...) {
        std::terminate();  // as in the program, where nothing else catches it
    }
}

bool sameSettings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace

ConsoleRun runConsole(void (*operations)(), const std::string& input, const ConsoleSetup& setup) {
    std::signal(SIGPIPE, SIG_IGN);
    const bool pty = setup.terminalInput || setup.terminalOutput;
    int master = -1, slave = -1, in[2] = {-1, -1}, out[2] = {-1, -1};
    termios before{};
    if (pty) {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return {};
        slave = ::open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
        winsize size{};
        size.ws_col = static_cast<unsigned short>(setup.columns);
        size.ws_row = static_cast<unsigned short>(setup.rows);
        ioctl(slave, TIOCSWINSZ, &size);
        if (!setup.cookedTerminal) {
            // Raw before the child starts, so that nothing typed early is cooked by the line discipline.
            termios raw{};
            tcgetattr(slave, &raw);
            cfmakeraw(&raw);
            tcsetattr(slave, TCSANOW, &raw);
        }
        tcgetattr(slave, &before);
    } else if (pipe2(in, O_CLOEXEC) != 0) {
        return {};
    }
    if (!setup.terminalOutput && !setup.outputPath && pipe2(out, O_CLOEXEC) != 0) return {};
    if (setup.closeOutputEarly && out[0] >= 0) {
        // Before the child exists, so that no write of its can find the pipe still read.
        ::close(out[0]);
        out[0] = -1;
    }

    std::fflush(nullptr);  // or the child would write the parent's buffered output again
    const pid_t pid = fork();
    if (pid == 0) {
        // The parent's ends stay with the parent, or the input would never end.
        if (in[1] >= 0) ::close(in[1]);
        if (out[0] >= 0) ::close(out[0]);
        if (master >= 0) ::close(master);
        if (pty) {
            // The pseudo-terminal is the child's own terminal, as a login's is: its signal keys
            // reach the child, and job control sees it in the foreground.
            setsid();
            ioctl(slave, TIOCSCTTY, 0);
        }
        if (setup.term)
            setenv("TERM", setup.term, 1);
        else
            unsetenv("TERM");
        const int inFd = pty ? slave : in[0];
        const int outFd = setup.terminalOutput ? slave : setup.outputPath ? ::open(setup.outputPath, O_WRONLY) : out[1];
        child(operations, inFd, outFd);
    }
    if (in[0] >= 0) ::close(in[0]);
    if (out[1] >= 0) ::close(out[1]);
    int writeFd = pty ? master : in[1];
    int readFd = setup.terminalOutput ? master : out[0];

    ConsoleRun run;
    std::size_t sent = 0;
    bool signalled = false;
    const long long start = nowMs();
    const long long deadline = start + 10000;
    long long signalledAt = -1;
    if (setup.neverRead) readFd = -1;
    for (bool ended = false; !ended;) {
        if (!pty && writeFd >= 0 && sent == input.size() && !setup.holdInput) {
            ::close(writeFd);  // the end of a pipe's input
            writeFd = -1;
        }
        if (setup.signalAfterMs > 0 && !signalled && nowMs() >= start + setup.signalAfterMs) {
            signalled = true;
            signalledAt = nowMs();
            kill(pid, setup.signalAfterOutput);
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            if (signalledAt >= 0) run.msFromSignalToEnd = nowMs() - signalledAt;
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            ended = true;  // one more look for output still on its way
        } else if (nowMs() > deadline) {
            run.timedOut = true;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        const bool mayType = !setup.cookedTerminal || !run.out.empty();
        pollfd fds[2] = {{readFd, POLLIN, 0}, {sent < input.size() && mayType ? writeFd : -1, POLLOUT, 0}};
        poll(fds, 2, ended ? 0 : 20);
        while (fds[0].revents) {
            char buffer[4096];
            const ssize_t n = ::read(readFd, buffer, sizeof buffer);
            if (n <= 0) {
                // A pipe at its end, or a pseudo-terminal whose last user closed it.
                if (readFd != master) ::close(readFd);
                readFd = -1;
                break;
            }
            run.out.append(buffer, static_cast<std::size_t>(n));
            if (setup.signalAfterOutput && !setup.signalAfterMs && !signalled) {
                signalled = true;
                kill(pid, setup.signalAfterOutput);
            }
            fds[0].revents = 0;
            poll(fds, 1, 0);
        }
        if (!ended && (fds[1].revents & POLLOUT)) {
            const std::size_t chunk = setup.typingDelayMs > 0 ? 1 : input.size() - sent;
            if (setup.typingDelayMs > 0 && sent > 0) usleep(static_cast<useconds_t>(setup.typingDelayMs) * 1000);
            const ssize_t n = ::write(writeFd, input.data() + sent, chunk);
            if (n > 0) sent += static_cast<std::size_t>(n);
        }
    }
    if (slave >= 0) {
        termios after{};
        tcgetattr(slave, &after);
        run.terminalRestored = sameSettings(before, after);
        ::close(slave);
    }
    if (master >= 0) ::close(master);
    if (writeFd >= 0 && writeFd != master) ::close(writeFd);
    return run;
}
