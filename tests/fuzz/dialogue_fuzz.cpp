// The whole dialogue through the stream back end: the built program, as a subprocess, given any
// standard input. Every run ends by itself, promptly, with 0, 1, 100, 106, 200, 201, 205, 207 or
// 255, or with a file error code after the report file's name was asked; every ending but 0, 1
// and 255 with its run-time error report, naming that code. Nothing reaches standard error.
//
// Generated input chooses report file names, so each run has a fresh directory of its own and
// runs as an unprivileged user, in a mount namespace where every world-writable directory is a
// private, empty tmpfs and every world-writable file outside those a stand-in of the target's:
// whatever name it writes, nothing outside its directory can change, and the target checks that
// nothing did, in what only its runs could reach, so that other users' files may change meanwhile.
// Each report file it left there is whole: 32 lines.
//
// The program is not instrumented for this process, so the target feeds libFuzzer features of
// its own: the exit code and the pairs of prompts and questions seen one after the other.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <ftw.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tests/fuzz/fuzz_check.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;

// An id no account uses: every file it owns outside its run's directory is a file it made there.
constexpr uid_t RUN_AS = 64999;
constexpr int RUN_SECONDS = 10;
constexpr int SETUP_FAILED = 125;  // run_confined could not confine it
constexpr int SKIPPED = 77;

// What a report file is: its first line, and its 32 line ends.
const std::string REPORT_START = "INPUT EN OUTPUT WAARDEN VAN DE BEREKENING VAN EEN \r\n";
constexpr int REPORT_LINES = 32;

std::vector<std::string> worldWritableDirectories;
std::vector<std::pair<std::string, struct stat>> worldWritableFiles;
std::string sandboxRoot;
std::string standInRoot;

// A copy of a world-writable file that the runs see in its place, as it was made.
struct StandIn {
    std::string file;
    std::string copy;
    struct stat made;
};
std::vector<StandIn> standIns;
// A device cannot be stood in for: what a run writes to it goes to its driver. Its times tell.
std::vector<std::pair<std::string, struct stat>> reachableDevices;

// The lines of the dialogue the features are made of; a line is known by how it begins.
const char* const KNOWN_LINES[] = {
    "Dit programma berekend",
    "geef de hoogte van het zwaartepunt",
    "geef de dikte van het platvorm",
    "geef de hoogte van de onderkant",
    "geef de hoek van de geografische breedte",
    "geef de lengte van de aandrijfarm",
    "geef de Noord_Zuid afmeting",
    "geef het aantal cm dat het platvorm",
    "wilt u ook de aandrijvingsspecificaties",
    "geef de spoed van het draadeind",
    "geef aantal toeren per minuut",
    "geef de doorsnee in mm",
    "de doorsnee van de zuidelijke sector",
    "de motor maakt",
    "Wilt u de output naar een bestand",
    "Geef naam bestand",
    "INPUT EN OUTPUT WAARDEN",
    "Wilt u de grafische voorstelling",
    "wilt u nieuwe waarden invoeren",
};
constexpr int KINDS = sizeof KNOWN_LINES / sizeof KNOWN_LINES[0] + 1;  // the last: any other line

// libFuzzer counts these as coverage: a new exit code or a new pair of lines is a new feature.
__attribute__((used, section("__libfuzzer_extra_counters"))) std::uint8_t features[256 + KINDS * KINDS];

int kindOf(const std::string& line) {
    for (int k = 0; k < KINDS - 1; ++k)
        if (line.rfind(KNOWN_LINES[k], 0) == 0) return k;
    return KINDS - 1;
}

std::vector<std::string> linesOf(const std::string& out) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(out.substr(start, end - start));
    if (start < out.size()) lines.push_back(out.substr(start));
    return lines;
}

void countFeatures(int exitCode, const std::vector<std::string>& lines) {
    ++features[exitCode & 0xFF];
    int previous = KINDS - 1;
    for (const std::string& line : lines) {
        const int kind = kindOf(line);
        if (kind == KINDS - 1) continue;
        ++features[256 + previous * KINDS + kind];
        previous = kind;
    }
}

int collect(const char* path, const struct stat* st, int type, FTW*) {
    if (std::strncmp(path, "/proc", 5) == 0 || std::strncmp(path, "/sys", 4) == 0) return FTW_CONTINUE;
    if (path == sandboxRoot) return FTW_SKIP_SUBTREE;
    if ((st->st_mode & S_IWOTH) == 0) return FTW_CONTINUE;
    if (type == FTW_D) worldWritableDirectories.push_back(path);
    if (type == FTW_F) worldWritableFiles.emplace_back(path, *st);
    return FTW_CONTINUE;
}

// Only the outermost ones need a tmpfs: it hides the rest.
void keepOutermost() {
    std::sort(worldWritableDirectories.begin(), worldWritableDirectories.end());
    std::vector<std::string> outermost;
    for (const std::string& d : worldWritableDirectories)
        if (outermost.empty() || (d != outermost.back() && d.rfind(outermost.back() + "/", 0) != 0))
            outermost.push_back(d);
    worldWritableDirectories = outermost;
}

bool hiddenByTmpfs(const std::string& path) {
    for (const std::string& d : worldWritableDirectories)
        if (path.rfind(d + "/", 0) == 0) return true;
    return false;
}

// The world-writable files a run can reach, those outside every tmpfs, each get a stand-in: a
// copy in a folder of root's alone, mounted over the file for the run (the mount needs no way
// through that folder), so that what a run writes there lands where no other user can change it.
// Nothing written through a socket's name stays in it, so sockets need none.
void makeStandIns() {
    standInRoot = sandboxRoot + "/stand-ins";
    fs::create_directory(standInRoot);
    chmod(standInRoot.c_str(), 0700);
    for (const auto& [path, st] : worldWritableFiles) {
        if (hiddenByTmpfs(path) || S_ISSOCK(st.st_mode)) continue;
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
            reachableDevices.emplace_back(path, st);
            continue;
        }
        StandIn standIn{path, standInRoot + "/" + std::to_string(standIns.size()), {}};
        std::error_code error;
        // A FIFO's stand-in is an empty file: a run that writes to it leaves what it wrote.
        if (S_ISREG(st.st_mode)) fs::copy_file(path, standIn.copy, error);
        if (!S_ISREG(st.st_mode) || error) close(open(standIn.copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
        chmod(standIn.copy.c_str(), st.st_mode & 0777);
        FUZZ_CHECK(stat(standIn.copy.c_str(), &standIn.made) == 0, "no stand-in for %s", path.c_str());
        standIns.push_back(standIn);
    }
}

// The program through run_confined: its own session (so no terminal it could open), the run's
// directory, the unprivileged id, private tmpfs over every world-writable directory, the stand-ins
// over the world-writable files outside them.
ProgramRun runConfined(const std::string& input, const std::string& dir) {
    int in[2], out[2], err[2];
    FUZZ_CHECK(pipe2(in, O_CLOEXEC) == 0 && pipe2(out, O_CLOEXEC) == 0 && pipe2(err, O_CLOEXEC) == 0, "no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    const std::string id = std::to_string(RUN_AS);
    std::vector<char*> argv = {const_cast<char*>(SECTORPLAN_CONFINE), const_cast<char*>(id.c_str()),
                               const_cast<char*>(dir.c_str()), const_cast<char*>(SECTORPLAN_PROGRAM)};
    for (const std::string& d : worldWritableDirectories) argv.push_back(const_cast<char*>(d.c_str()));
    argv.push_back(const_cast<char*>("--"));
    for (const StandIn& s : standIns) {
        argv.push_back(const_cast<char*>(s.copy.c_str()));
        argv.push_back(const_cast<char*>(s.file.c_str()));
    }
    argv.push_back(nullptr);
    char* const envp[] = {const_cast<char*>("PATH=/usr/bin:/bin"), const_cast<char*>("LANG=C"),
                          const_cast<char*>("ASAN_OPTIONS=exitcode=99:detect_leaks=1"),
                          const_cast<char*>("UBSAN_OPTIONS=exitcode=99:halt_on_error=1:print_stacktrace=1"), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, SECTORPLAN_CONFINE, &actions, &attributes, argv.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    FUZZ_CHECK(spawned == 0, "cannot start %s: %s", SECTORPLAN_CONFINE, std::strerror(spawned));
    close(in[0]);
    close(out[1]);
    close(err[1]);
    // The run has a session of its own, so a run that hangs goes with everything it started.
    return exchangeWithChild(pid, in[1], out[0], err[0], input, RUN_SECONDS, true);
}

std::string tail(const std::string& out) { return out.size() > 300 ? out.substr(out.size() - 300) : out; }

// Nothing outside the run's directory is owned by the run's id, and no stand-in or device changed.
void checkNothingOutside() {
    for (const std::string& d : worldWritableDirectories) {
        DIR* listing = opendir(d.c_str());
        if (!listing) continue;
        while (const dirent* entry = readdir(listing)) {
            struct stat st {};
            const std::string path = d + "/" + entry->d_name;
            FUZZ_CHECK(lstat(path.c_str(), &st) != 0 || st.st_uid != RUN_AS, "the run made %s", path.c_str());
        }
        closedir(listing);
    }
    for (const StandIn& s : standIns) {
        struct stat now {};
        stat(s.copy.c_str(), &now);
        FUZZ_CHECK(now.st_size == s.made.st_size && now.st_mtim.tv_sec == s.made.st_mtim.tv_sec &&
                       now.st_mtim.tv_nsec == s.made.st_mtim.tv_nsec,
                   "the run changed %s", s.file.c_str());
    }
    for (const auto& [path, before] : reachableDevices) {
        struct stat now {};
        stat(path.c_str(), &now);
        FUZZ_CHECK(now.st_size == before.st_size && now.st_mtim.tv_sec == before.st_mtim.tv_sec &&
                       now.st_mtim.tv_nsec == before.st_mtim.tv_nsec,
                   "the run changed %s", path.c_str());
    }
    std::size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(sandboxRoot))
        entries += entry.path().filename() != "run" && entry.path().filename() != "stand-ins" ? 1 : 0;
    FUZZ_CHECK(entries == 0, "the run wrote beside its directory in %s", sandboxRoot.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (geteuid() != 0) {
        std::fprintf(stderr, "dialogue fuzz target: needs root, to run the program as an unprivileged user\n");
        std::exit(SKIPPED);
    }
    // The runs' directory lies in the build tree, which no tmpfs covers, under a parent only root
    // may write to; it holds the stand-ins too, and is no part of the machine the target notes.
    sandboxRoot = fs::absolute(fs::path(SECTORPLAN_SANDBOX)).string();
    fs::remove_all(sandboxRoot);
    fs::create_directories(sandboxRoot);
    chmod(sandboxRoot.c_str(), 0755);
    nftw("/", collect, 64, FTW_PHYS | FTW_MOUNT | FTW_ACTIONRETVAL);
    for (const char* extra : {"/dev/shm", "/dev/mqueue", "/run/lock", "/run/shm"})
        nftw(extra, collect, 16, FTW_PHYS | FTW_ACTIONRETVAL);
    keepOutermost();
    makeStandIns();
    std::fprintf(stderr, "dialogue fuzz target: runs as %u with a private tmpfs over", static_cast<unsigned>(RUN_AS));
    for (const std::string& d : worldWritableDirectories) std::fprintf(stderr, " %s", d.c_str());
    std::fprintf(stderr, ", a stand-in for");
    for (const StandIn& s : standIns) std::fprintf(stderr, " %s", s.file.c_str());
    if (standIns.empty()) std::fprintf(stderr, " no file");
    std::fprintf(stderr, "\n");
    // One run without input shows whether namespaces and ids can be had here at all.
    const std::string dir = sandboxRoot + "/run";
    fs::create_directory(dir);
    chown(dir.c_str(), RUN_AS, RUN_AS);
    const ProgramRun probe = runConfined("", dir);
    fs::remove_all(dir);
    if (probe.exitCode == SETUP_FAILED) {
        std::fprintf(stderr, "dialogue fuzz target: no mount namespace or id change here; skipped\n");
        std::exit(SKIPPED);
    }
    // Asked to, it stops here, having noted the machine, so that a test can change the machine
    // as another user would while the runs go on.
    if (std::getenv("DIALOGUE_FUZZ_PAUSE") != nullptr) raise(SIGSTOP);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string dir = sandboxRoot + "/run";
    fs::remove_all(dir);
    fs::create_directory(dir);
    chown(dir.c_str(), RUN_AS, RUN_AS);
    chmod(dir.c_str(), 0700);

    const ProgramRun run = runConfined(input, dir);
    FUZZ_CHECK(!run.timedOut, "no end after %d s; output ends: %s", RUN_SECONDS, tail(run.out).c_str());
    FUZZ_CHECK(!run.signalled, "ended by signal %d; output ends: %s", run.exitCode - 128, tail(run.out).c_str());
    FUZZ_CHECK(run.exitCode != SETUP_FAILED, "the run could not be set up");
    FUZZ_CHECK(run.err.empty(), "standard error: %s", run.err.substr(0, 2000).c_str());
    const std::vector<std::string> lines = linesOf(run.out);
    countFeatures(run.exitCode, lines);

    const int code = run.exitCode;
    const bool fileAsked = run.out.find("Geef naam bestand\r\n") != std::string::npos;
    const bool dialogueCode = code == 100 || code == 106 || code == 200 || code == 201 || code == 205 || code == 207;
    const bool fileCode = fileAsked && code > 0 && code < 134 && code != 100 && code != 106;
    FUZZ_CHECK(code == 0 || code == 1 || code == 255 || dialogueCode || fileCode, "exit code %d; output ends: %s", code,
               tail(run.out).c_str());
    char report[48];
    std::snprintf(report, sizeof report, "Runtime error %03d at ", code);
    const std::string last = lines.empty() ? "" : lines.back();
    const std::size_t at = last.find(report);
    const bool reported = at != std::string::npos && run.out.ends_with(".\r\n");
    if (code == 0) {
        FUZZ_CHECK(run.out.ends_with("wilt u nieuwe waarden invoeren? j/n\r\n"), "0 not at the restart: %s",
                   tail(run.out).c_str());
    } else if (code == 255) {
        FUZZ_CHECK(run.out.ends_with("^C\r\n"), "255 without ^C: %s", tail(run.out).c_str());
    } else if (!(code == 1 && run.out.ends_with("Wilt u de grafische voorstelling zien ? j/n\r\n"))) {
        FUZZ_CHECK(reported, "exit code %d without its report: %s", code, tail(run.out).c_str());
        FUZZ_CHECK(dialogueCode || last.compare(at + std::strlen(report), 9, "NAARFILE.") == 0,
                   "file error %d not in NAARFILE: %s", code, tail(run.out).c_str());
    }

    checkNothingOutside();
    // A report file is written whole unless a write failed, which ends the run with a file code.
    if (!fileCode || dialogueCode) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            FUZZ_CHECK(entry.is_regular_file(), "%s is no file", entry.path().c_str());
            std::FILE* file = std::fopen(entry.path().c_str(), "rb");
            std::string content;
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) content.append(buffer, n);
            std::fclose(file);
            std::size_t ends = 0;
            for (std::size_t at = 0; (at = content.find("\r\n", at)) != std::string::npos; at += 2) ++ends;
            FUZZ_CHECK(content.rfind(REPORT_START, 0) == 0 && ends == REPORT_LINES && content.ends_with("\r\n"),
                       "report file %s is not whole (%zu bytes)", entry.path().c_str(), content.size());
        }
    }
    return 0;
}
