// Start-up of the window against a plain Qt Widgets program with as many controls
// (bench/programs/plain_window): the programs are started as processes in turn, interleaved,
// on one core (the benchmark pins itself, its X server and every program to one CPU, as on a
// busy or small machine), and the ratio of their median times is printed for each moment:
//
//   mapped        the main window is mapped on an X server: a private Xvfb whose root window
//                 this benchmark watches for MapNotify (no window manager, so mapping is the
//                 client's own request);
//   first frame   the window's first frame is put on that server: the first flush of its
//                 backing store after it is mapped, as Qt logs it in its "qt.widgets.painting"
//                 category. Target: <= 1.0x the plain program.
//   its cpu       the CPU time the process had used by then, which other load on the machine
//                 disturbs less than the wall times.
//
// TINTLACE starts as a returning user's does: its settings file places the window and holds a
// design of its own, which the first frame shows. Two references run interleaved with them and
// give their ratio to the plain program: an empty window (bench/programs/empty_window), and the
// least that shows text in TINTLACE's face (bench/programs/text_window).
// Usage: bench_startup [rounds] (default 21).
#include "BenchTiming.h"

#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using tintlace::median;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bench_startup: %s\n", what);
    std::exit(1);
}

// Pins this process, and so every process it starts, to the last CPU it may run on; returns it.
int pinToOneCore() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        fail("sched_getaffinity failed");
    int cpu = CPU_SETSIZE - 1;
    while (cpu > 0 && !CPU_ISSET(cpu, &allowed))
        --cpu;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0)
        fail("sched_setaffinity failed");
    return cpu;
}

// Starts `program` with the extra environment entries; its standard error goes to
// `stderrFd` (or /dev/null when -1), its standard output to /dev/null.
pid_t start(const std::string& program, const std::vector<std::string>& environment, int stderrFd) {
    const pid_t child = fork();
    if (child < 0)
        fail("fork failed");
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // ends with the benchmark, however that ends
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(stderrFd >= 0 ? stderrFd : null, STDERR_FILENO);
        for (const std::string& entry : environment)
            putenv(const_cast<char*>(entry.c_str()));
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// Ends the child; returns the CPU time (user and system) it used.
double stop(pid_t child) {
    kill(child, SIGKILL);
    rusage usage{};
    wait4(child, nullptr, 0, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A private X server for the runs, ended with the benchmark.
class Xvfb {
public:
    Xvfb() {
        int fds[2];
        if (pipe(fds) != 0)
            fail("pipe failed");
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM); // ends with the benchmark, however that ends
            close(fds[0]);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            fail("Xvfb did not start (make bench installs it: tools/install-deps.sh --bench)");
        m_display = ":" + number;
    }
    ~Xvfb() { stop(m_pid); }
    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// The settings a returning user has: a window placed before, and a design of their own, which
// the window must show at its first frame. The other programs ignore them.
class UserFolders {
public:
    UserFolders() {
        char pattern[] = "/tmp/bench-startup-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            fail("cannot make a temporary folder");
        m_root = pattern;
        const std::string config = m_root + "/config/tintlace";
        std::filesystem::create_directories(config);
        std::filesystem::create_directories(m_root + "/data");
        std::ofstream(config + "/tintlace.ini") << "[Position]\nX=40\nY=30\n"
                                                   "[Design]\nText=\"こんにちは TINTLACE\"\n"
                                                   "Size=5\nBold=1\nAmount=3\n";
    }
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;
    ~UserFolders() {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    std::vector<std::string> environment() const {
        return {"XDG_CONFIG_HOME=" + m_root + "/config", "XDG_DATA_HOME=" + m_root + "/data"};
    }

private:
    std::string m_root;
};

// Seconds from the start of `program` until a top-level window of it is mapped, until its first
// frame is put on the screen, and the CPU seconds it used by then. Every program logs Qt's
// "qt.widgets.painting" category, one line a widget drawn, so that a program with as many
// controls writes about as many lines.
std::vector<double> untilFirstFrame(Display* x, const std::string& display,
                                    const std::vector<std::string>& environment,
                                    const std::string& program) {
    XSync(x, True); // drop the events of earlier runs
    int fds[2];
    if (pipe(fds) != 0)
        fail("pipe failed");
    std::vector<std::string> all = environment;
    all.insert(all.end(), {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb",
                           "QT_LOGGING_RULES=qt.widgets.painting=true"});
    const auto begin = Clock::now();
    const pid_t child = start(program, all, fds[1]);
    close(fds[1]);
    double mapped = -1;
    std::string text;
    char buffer[4096];
    pollfd watched[] = {{ConnectionNumber(x), POLLIN, 0}, {fds[0], POLLIN, 0}};
    for (;;) {
        while (mapped < 0 && XPending(x) > 0) {
            XEvent event;
            XNextEvent(x, &event);
            if (event.type == MapNotify)
                mapped = secondsSince(begin);
        }
        if (watched[1].revents != 0) {
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0)
                fail(("no first frame logged by " + program).c_str());
            text.append(buffer, static_cast<std::size_t>(n));
            // A flush counts once the window is mapped: before, it would draw nothing seen.
            if (mapped >= 0 && text.find("qt.widgets.painting: Flushing ") != std::string::npos) {
                const double frame = secondsSince(begin);
                const double cpu = stop(child);
                close(fds[0]);
                return {mapped, frame, cpu};
            }
            // Only the unfinished last line needs keeping.
            const std::size_t lineEnd = text.rfind('\n');
            if (lineEnd != std::string::npos)
                text.erase(0, lineEnd + 1);
        }
        if (secondsSince(begin) > 30)
            fail(("no window shown by " + program).c_str());
        watched[0].revents = watched[1].revents = 0;
        poll(watched, 2, 100);
    }
}

struct Program {
    const char* name;
    const char* path;
};

// The baseline comes first, the program measured against it last; the ones between are
// references.
const Program programs[] = {{"plain window", PLAIN_WINDOW_EXE},
                            {"empty window", EMPTY_WINDOW_EXE},
                            {"text window", TEXT_WINDOW_EXE},
                            {"tintlace", TINTLACE_EXE}};
constexpr std::size_t programCount = std::size(programs);

// Runs the programs in turn and prints, for each moment that `measure` gives, the medians of
// the baseline and of TINTLACE and their ratio, then each reference against the baseline.
template <typename Measure>
void compare(const std::vector<const char*>& moments, std::size_t targetMoment, double target,
             int rounds, Measure measure) {
    for (const Program& program : programs)
        measure(program.path); // file and font caches
    // times[program][moment]
    std::vector<std::vector<std::vector<double>>> times(
        programCount, std::vector<std::vector<double>>(moments.size()));
    for (int i = 0; i < rounds; ++i)
        for (std::size_t p = 0; p < programCount; ++p) {
            const std::vector<double> moment = measure(programs[p].path);
            for (std::size_t m = 0; m < moments.size(); ++m)
                times[p][m].push_back(moment[m]);
        }
    for (std::size_t m = 0; m < moments.size(); ++m) {
        const double b = median(times.front()[m]), t = median(times.back()[m]);
        std::printf("%-12s plain window %7.1f ms   tintlace %7.1f ms   ratio %.2fx", moments[m],
                    b * 1000, t * 1000, t / b);
        if (m == targetMoment)
            std::printf(" (target <= %.2fx)", target);
        std::printf("\n");
        for (std::size_t p = 1; p + 1 < programCount; ++p) {
            const double r = median(times[p][m]);
            std::printf("%-12s %-12s %7.1f ms   %.2fx the plain window\n", "", programs[p].name,
                        r * 1000, r / b);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    signal(SIGPIPE, SIG_IGN);
    const int cpu = pinToOneCore();
    std::printf("%d interleaved rounds on one core (CPU %d)\n", rounds, cpu);
    std::fflush(stdout);
    const UserFolders folders;
    Xvfb server;
    Display* x = XOpenDisplay(server.display().c_str());
    if (x == nullptr)
        fail("cannot open the Xvfb display");
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    compare({"mapped", "first frame", "  its cpu"}, 1, 1.0, rounds,
            [&](const std::string& program) {
                return untilFirstFrame(x, server.display(), folders.environment(), program);
            });
    XCloseDisplay(x);
    return 0;
}
