// Start-up of the window against an empty Qt window program (bench/programs/empty_window):
// both are started as processes, interleaved, and the ratio of their median times is printed
// for each of these moments. A third program, interleaved with them, is the reference of what
// any window with text pays (bench/programs/text_window: a caption, a text field and two tabs
// in the window's face); its line gives its ratio to the empty window, and TINTLACE's to it.
//
//   mapped        the main window is mapped on an X server: a private Xvfb whose root window
//                 this benchmark watches for MapNotify (no window manager, so mapping is the
//                 client's own request). Target: <= 1.5x.
//   paint begins  on Qt's offscreen platform, Qt's first drawing of a top-level widget,
//   first frame   and the first flush of its backing store once the whole window is drawn,
//                 both as Qt reports them in its "qt.widgets.painting" log category. Both
//                 programs log that category; TINTLACE, having more widgets, writes more lines
//                 (about 110 before its first drawing, 250 before the flush), which count
//                 against it.
//
// Each run is ended as soon as its last moment is seen; "its cpu" is the CPU time the process
// had used by then, which other load on the machine disturbs less than the wall times.
// Usage: bench_startup [rounds] (default 21).
#include "BenchTiming.h"

#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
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

// Seconds from the start of `program` until a top-level window of it is mapped, and the CPU
// seconds it used by then.
std::vector<double> untilMapped(Display* x, const std::string& display,
                                const std::string& program) {
    XSync(x, True); // drop the events of earlier runs
    const auto begin = Clock::now();
    const pid_t child = start(program, {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"}, -1);
    pollfd p{ConnectionNumber(x), POLLIN, 0};
    for (;;) {
        while (XPending(x) > 0) {
            XEvent event;
            XNextEvent(x, &event);
            if (event.type == MapNotify) {
                const double seconds = secondsSince(begin);
                return {seconds, stop(child)};
            }
        }
        if (secondsSince(begin) > 30)
            fail(("no window mapped by " + program).c_str());
        poll(&p, 1, 100);
    }
}

// Seconds from the start of `program` until Qt logs its first drawing of a widget, and until
// it logs the first flush after it; then the CPU seconds it used by then.
std::vector<double> untilFirstPaint(const std::string& program) {
    int fds[2];
    if (pipe(fds) != 0)
        fail("pipe failed");
    const auto begin = Clock::now();
    const pid_t child =
        start(program, {"QT_QPA_PLATFORM=offscreen", "QT_LOGGING_RULES=qt.widgets.painting=true"},
              fds[1]);
    close(fds[1]);
    const char* const markers[] = {"qt.widgets.painting: Drawing ",
                                   "qt.widgets.painting: Flushing "};
    std::vector<double> moments;
    std::string text;
    char buffer[4096];
    while (moments.size() < 2) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            fail(("no first paint logged by " + program).c_str());
        text.append(buffer, static_cast<std::size_t>(n));
        while (moments.size() < 2 && text.find(markers[moments.size()]) != std::string::npos)
            moments.push_back(secondsSince(begin));
        // Only the unfinished last line needs keeping.
        const std::size_t lineEnd = text.rfind('\n');
        if (lineEnd != std::string::npos)
            text.erase(0, lineEnd + 1);
    }
    moments.push_back(stop(child));
    close(fds[0]);
    return moments;
}

struct Program {
    const char* name;
    const char* path;
};

// The program measured against the baseline comes last; the ones between are references.
const Program programs[] = {{"empty window", EMPTY_WINDOW_EXE},
                            {"text window", TEXT_WINDOW_EXE},
                            {"tintlace", TINTLACE_EXE}};
constexpr std::size_t programCount = std::size(programs);

// Runs the programs in turn and prints, for each moment that `measure` gives, the medians of
// the baseline and of TINTLACE and their ratio, then each reference against both.
template <typename Measure>
void compare(const std::vector<const char*>& moments, double target, int rounds, Measure measure) {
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
        const double e = median(times.front()[m]), t = median(times.back()[m]);
        std::printf("%-13s empty window %7.1f ms   tintlace %7.1f ms   ratio %.2fx", moments[m],
                    e * 1000, t * 1000, t / e);
        if (target > 0 && m == 0)
            std::printf(" (target <= %.2fx)", target);
        std::printf(", %d interleaved rounds\n", rounds);
        for (std::size_t p = 1; p + 1 < programCount; ++p) {
            const double r = median(times[p][m]);
            std::printf("%-13s %-12s %7.1f ms   %.2fx the empty window; tintlace %.2fx this\n", "",
                        programs[p].name, r * 1000, r / e, t / r);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    signal(SIGPIPE, SIG_IGN);
    {
        Xvfb server;
        Display* x = XOpenDisplay(server.display().c_str());
        if (x == nullptr)
            fail("cannot open the Xvfb display");
        XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
        compare({"mapped", "  its cpu"}, 1.5, rounds, [&](const std::string& program) {
            return untilMapped(x, server.display(), program);
        });
        XCloseDisplay(x);
    }
    compare({"paint begins", "first frame", "  its cpu"}, 0, rounds, untilFirstPaint);
    return 0;
}
