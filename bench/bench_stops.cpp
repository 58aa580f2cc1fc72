// The colours of a 255-character text from 16 stops beside those from the plain three stops,
// and the same with the style-sheet markup made from them, in each colour space. The 16 stops
// lie on the three stops' own gradient, so that both mix colours alike (bringing colours into
// gamut costs far more for some than for others), and two of them are half transparent.
//
// From interleaved runs (16 stops, then three, and again), the ratio of the median times;
// target <= 1.05x.
//
// Options (before the Google Benchmark ones): --compare-only, --no-compare, --pairs=N.
#include "engine/CharSplit.h"
#include "engine/GradientPatterns.h"
#include "markup/StyleSpans.h"

#include "BenchOptions.h"
#include "BenchTiming.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace tintlace {
namespace {

const std::vector<GradientStop> plainThree = threeStops(0x00FFFF, 0xFFFF00, 0xFF00FF);

std::vector<GradientStop> sixteenStops(ColorSpace space) {
    std::vector<GradientStop> stops;
    for (int k = 0; k < 16; ++k) {
        const int position = FullPosition * k / 15;
        stops.push_back({gradientPointAt(plainThree, space, position).color, position,
                         k == 3 || k == 11 ? 128 : 255});
    }
    return stops;
}
const std::vector<GradientStop> sixteen[] = {sixteenStops(ColorSpace::Srgb),
                                             sixteenStops(ColorSpace::Oklab),
                                             sixteenStops(ColorSpace::Oklch)};

CharTable tableOf255() {
    CharTable table;
    std::string text;
    for (int i = 0; i < 255; ++i)
        text += static_cast<char>(i % 7 == 3 ? ' ' : 'A' + i % 26);
    splitText(text, table);
    return table;
}

void colour(CharTable& table, const std::vector<GradientStop>& stops, ColorSpace space) {
    applyGradientPattern(table, PatternKind::Gradation, stops, space);
    benchmark::DoNotOptimize(table.colors[255]);
}

void colourAndMarkup(CharTable& table, const std::vector<GradientStop>& stops, ColorSpace space) {
    applyGradientPattern(table, PatternKind::Gradation, stops, space);
    benchmark::DoNotOptimize(buildStyleSpans(table, MarkupOptions{}));
}

void BM_Colours(benchmark::State& state, const std::vector<GradientStop>* stops, ColorSpace space) {
    CharTable table = tableOf255();
    for (auto _ : state)
        colour(table, *stops, space);
}

BENCHMARK_CAPTURE(BM_Colours, Srgb3, &plainThree, ColorSpace::Srgb)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Colours, Srgb16, &sixteen[0], ColorSpace::Srgb)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Colours, Oklab3, &plainThree, ColorSpace::Oklab)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Colours, Oklab16, &sixteen[1], ColorSpace::Oklab)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Colours, Oklch3, &plainThree, ColorSpace::Oklch)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Colours, Oklch16, &sixteen[2], ColorSpace::Oklch)
    ->Unit(benchmark::kMicrosecond);

// Calls the two runs in turn, `rounds` times over; the median CPU time of each.
std::pair<double, double> interleaved(const std::function<void()>& a,
                                      const std::function<void()>& b, int rounds) {
    std::vector<double> timesA, timesB;
    a();
    b();
    for (int i = 0; i < rounds; ++i) {
        double start = threadSeconds();
        a();
        timesA.push_back(threadSeconds() - start);
        start = threadSeconds();
        b();
        timesB.push_back(threadSeconds() - start);
    }
    return {median(timesA), median(timesB)};
}

void compare(int rounds) {
    const struct {
        const char* name;
        ColorSpace space;
    } spaces[] = {
        {"sRGB", ColorSpace::Srgb}, {"OKLab", ColorSpace::Oklab}, {"OKLCH", ColorSpace::Oklch}};
    std::printf("255 characters, 16 stops against the plain three, %d interleaved rounds "
                "(target <= 1.05x)\n",
                rounds);
    for (const auto& s : spaces)
        for (const bool markup : {false, true}) {
            CharTable table = tableOf255();
            const auto run = markup ? colourAndMarkup : colour;
            // Each round repeats the work so that it is long enough for the thread clock.
            const auto repeated = [&](const std::vector<GradientStop>& stops) {
                return [&table, &stops, &s, run] {
                    for (int k = 0; k < 20; ++k)
                        run(table, stops, s.space);
                };
            };
            const auto [many, three] = interleaved(repeated(sixteen[static_cast<int>(s.space)]),
                                                   repeated(plainThree), rounds);
            std::printf("  %-5s %-18s 16 stops %7.1f us, 3 stops %7.1f us: ratio %.2fx\n", s.name,
                        markup ? "colours and markup" : "colours", many / 20 * 1e6,
                        three / 20 * 1e6, many / three);
        }
}

} // namespace
} // namespace tintlace

int main(int argc, char** argv) {
    bool compare = true, others = true;
    int rounds = 201;
    const bool understood = tintlace::initializeBenchmark(argc, argv, [&](const std::string& arg) {
        if (arg == "--compare-only")
            others = false;
        else if (arg == "--no-compare")
            compare = false;
        else if (arg.rfind("--pairs=", 0) == 0)
            rounds = std::max(1, std::atoi(arg.c_str() + 8));
        else
            return false;
        return true;
    });
    if (!understood)
        return 1;
    if (compare)
        tintlace::compare(rounds);
    if (others)
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
