// Batch mode against a bare Qt GUI program: both are started as processes, interleaved, and
// the ratio of their median wall times is printed. Target: a --html run within 1.3x the bare
// program that lists the font families and prints a line.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double runSeconds(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
            _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", command.front().c_str());
        std::exit(1);
    }
    return seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 30;
    const std::vector<std::string> bare = {BARE_GUI_EXE};
    const std::vector<std::string> html = {TINTLACE_EXE, "--html", "--text", "A B", "--left",
                                           "FF0000", "--right", "0000FF"};
    // Warm the file cache and the font cache first.
    runSeconds(bare);
    runSeconds(html);
    std::vector<double> bareTimes, htmlTimes;
    for (int i = 0; i < rounds; ++i) {
        bareTimes.push_back(runSeconds(bare));
        htmlTimes.push_back(runSeconds(html));
    }
    const double b = median(bareTimes), h = median(htmlTimes);
    std::printf("bare Qt GUI (fonts listed, one line)  median %.1f ms\n", b * 1000);
    std::printf("tintlace --html                       median %.1f ms\n", h * 1000);
    std::printf("ratio --html / bare: %.2fx (target <= 1.30x), %d interleaved rounds\n", h / b,
                rounds);
    return 0;
}
