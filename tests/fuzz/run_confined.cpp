// Starts a program confined for the dialogue fuzz target: in DIRECTORY, as the unprivileged
// USER-ID (and group of the same number, no others), in a mount namespace of its own where each
// PRIVATE directory given is an empty tmpfs, so that a file it writes anywhere but DIRECTORY
// vanishes with it, and each FILE after "--" is its STAND-IN, so that what it writes there lands
// in the stand-in. The environment is passed on. Built without sanitizers, so that starting it
// costs next to nothing; the fuzz target starts it through posix_spawn.
// Usage: run_confined USER-ID DIRECTORY PROGRAM [PRIVATE...] [-- [STAND-IN FILE]...]
//        (exit 125 when it cannot)
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int CANNOT = 125;

[[noreturn]] void cannot(const char* what) {
    std::perror(what);
    _exit(CANNOT);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: run_confined USER-ID DIRECTORY PROGRAM [PRIVATE...]\n");
        return CANNOT;
    }
    const auto id = static_cast<uid_t>(std::strtoul(argv[1], nullptr, 10));
    if (chdir(argv[2]) != 0) cannot("chdir");
    // Opened before the tmpfs goes over it, in case the program lies in one of those directories.
    const int program = open(argv[3], O_RDONLY | O_CLOEXEC);
    if (program < 0) cannot("open program");
    if (unshare(CLONE_NEWNS) != 0) cannot("unshare");
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) cannot("mount private");
    // A directory or file gone since the target noted it is nothing a run could reach.
    int i = 4;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        if (mount("sectorplan-confined", argv[i], "tmpfs", MS_NOSUID | MS_NODEV, "size=4m,mode=1777") != 0 &&
            errno != ENOENT)
            cannot(argv[i]);
    for (++i; i + 1 < argc; i += 2)
        if (mount(argv[i], argv[i + 1], nullptr, MS_BIND, nullptr) != 0 && errno != ENOENT) cannot(argv[i + 1]);
    if (setgroups(0, nullptr) != 0 || setresgid(id, id, id) != 0 || setresuid(id, id, id) != 0) cannot("set ids");
    char* const programArgv[] = {argv[3], nullptr};
    fexecve(program, programArgv, environ);
    cannot("fexecve");
}
