// Markup runs started as processes: tintlace --ansi and --html timed against a bare Qt Core
// program and a plain C++ program that each print one line, the four interleaved, with the
// ratio of the medians against its target; then the memory a batch of markup lines takes per
// line, from the maximum resident size of a run of 1 line and of 100,000 lines.
//
// Usage: bench_markup [rounds (40)]
#include "BenchTiming.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using tintlace::median;

namespace {

struct Finished {
    double seconds;
    long maxResidentKiB;
};

// Runs `command` with standard output to /dev/null.
Finished run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, STDOUT_FILENO) < 0)
            _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", command.front().c_str());
        std::exit(1);
    }
    return {seconds, usage.ru_maxrss};
}

void compareStartUp(int rounds) {
    const std::vector<std::vector<std::string>> programs = {
        {PLAIN_LINE_EXE},
        {BARE_CORE_EXE},
        {TINTLACE_EXE, "--ansi", "--text", "Hello"},
        {TINTLACE_EXE, "--html", "--text", "Hello"},
    };
    const char* labels[] = {"plain C++ program, one line", "bare QCoreApplication, one line",
                            "tintlace --ansi --text Hello", "tintlace --html --text Hello"};
    std::vector<std::vector<double>> times(programs.size());
    for (const auto& program : programs) // warm the file cache
        run(program);
    for (int i = 0; i < rounds; ++i)
        for (std::size_t p = 0; p < programs.size(); ++p)
            times[p].push_back(run(programs[p]).seconds);
    std::vector<double> medians;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        medians.push_back(median(times[p]));
        std::printf("%-36s median %.2f ms\n", labels[p], medians[p] * 1000);
    }
    for (std::size_t p = 2; p < programs.size(); ++p)
        std::printf("ratio %s / bare QCoreApplication: %.2fx (target <= 1.50x)\n",
                    programs[p][1].c_str(), medians[p] / medians[1]);
    std::printf("(%d interleaved rounds)\n", rounds);
}

// A batch file of `count` markup lines for standard output, each with its own text.
std::string writeMarkupBatch(const std::string& folder, int count) {
    const std::string path = folder + "/markup-" + std::to_string(count) + ".jsonl";
    std::ofstream out(path);
    for (int i = 0; i < count; ++i)
        out << "{\"html\": true, \"text\": \"Line " << i
            << " of the batch\", \"left\": \"FF0000\"}\n";
    return path;
}

void measureBatchMemory() {
    std::string folder =
        (std::filesystem::temp_directory_path() / "tintlace-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    const int many = 100'000;
    const std::string one = writeMarkupBatch(folder, 1), lots = writeMarkupBatch(folder, many);
    const long small = run({TINTLACE_EXE, "--batch", one}).maxResidentKiB;
    const long large = run({TINTLACE_EXE, "--batch", lots}).maxResidentKiB;
    const double perLine = static_cast<double>(large - small) * 1024 / (many - 1);
    std::printf(
        "tintlace --batch of markup lines: max RSS %ld KiB at 1 line, %ld KiB at %d lines\n", small,
        large, many);
    std::printf("memory per line: %.0f B (target <= 200 B; the batch file holds %.0f B a line)\n",
                perLine, static_cast<double>(std::filesystem::file_size(lots)) / many);
    std::filesystem::remove_all(folder);
}

} // namespace

int main(int argc, char** argv) {
    compareStartUp(argc > 1 ? std::atoi(argv[1]) : 40);
    measureBatchMemory();
    return 0;
}
