// Batch mode started as a process, timed against other processes, interleaved; the ratios of
// the median wall times are printed. Targets:
// - a --html run within 1.3x a bare Qt GUI program that lists the font families and prints
//   a line;
// - a --batch run of 100 PNG banners within 10x a --png run of one banner.
//
// Usage: bench_batch [rounds of the first comparison (30)] [rounds of the second (10)]
#include "BenchTiming.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using tintlace::median;

namespace {

double runSeconds(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    // What is printed so far goes out now: the child would print its own copy otherwise.
    std::fflush(stdout);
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

// A fresh folder under the system's temporary folder for the pictures.
std::string makeFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tintlace-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return pattern;
}

// Removes the pictures of the folder (not the batch file).
void removePictures(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".png")
            std::filesystem::remove(entry.path());
}

// A batch file of `count` PNG banners, each with its own text and Left colour.
std::string writeBannerBatch(const std::string& folder, int count) {
    const std::string path = folder + "/banners.jsonl";
    std::ofstream out(path);
    for (int i = 0; i < count; ++i) {
        char left[7];
        std::snprintf(left, sizeof left, "%06X", (i * 2654435761u) & 0xFFFFFF);
        out << "{\"png\": \"" << folder << "/banner" << i << ".png\", \"text\": \"Banner " << i
            << "\", \"left\": \"" << left << "\"}\n";
    }
    return path;
}

// 100 banners from one batch run against one banner from a run of its own: once with new
// files, once replacing the files of the round before. Replacing costs the file system the
// release of the old files' blocks, which on a file system mounted with "discard" waits for
// the disk, some milliseconds a file.
void compareBatchFile(int rounds) {
    const int banners = 100;
    const std::string folder = makeFolder();
    const std::vector<std::string> one = {TINTLACE_EXE, "--png", folder + "/one.png", "--text",
                                          "Hello"};
    const std::vector<std::string> batch = {TINTLACE_EXE, "--batch",
                                            writeBannerBatch(folder, banners)};
    runSeconds(one);
    runSeconds(batch);
    for (const bool replacing : {false, true}) {
        std::vector<double> oneTimes, batchTimes;
        for (int i = 0; i < rounds; ++i) {
            if (!replacing)
                removePictures(folder);
            oneTimes.push_back(runSeconds(one));
            batchTimes.push_back(runSeconds(batch));
        }
        const double o = median(oneTimes), b = median(batchTimes);
        const std::string files = replacing ? "replacing files" : "new files";
        const std::string oneLabel = "tintlace --png, one banner, " + files;
        const std::string batchLabel =
            "tintlace --batch, " + std::to_string(banners) + " PNG banners, " + files;
        std::printf("%-52s median %.1f ms\n", oneLabel.c_str(), o * 1000);
        std::printf("%-52s median %.1f ms\n", batchLabel.c_str(), b * 1000);
        std::printf("ratio --batch / --png, %s: %.2fx (target <= 10.00x), %d interleaved "
                    "rounds\n",
                    files.c_str(), b / o, rounds);
    }
    std::filesystem::remove_all(folder);
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 30;
    const std::vector<std::string> bare = {BARE_GUI_EXE};
    const std::vector<std::string> html = {TINTLACE_EXE, "--html", "--text",  "A B",
                                           "--left",     "FF0000", "--right", "0000FF"};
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
    compareBatchFile(argc > 2 ? std::atoi(argv[2]) : 10);
    return 0;
}
