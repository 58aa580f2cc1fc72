/*
 * Checks applyGradientPattern against two references: a word-for-word copy of the three-stop
 * pattern code in the before namespace, which threeStops lists must reproduce bit for bit over
 * many lengths, stops, spaces and frames, and a table of hand-worked stop lists with positions and
 * opacities. Stop positions run from 0 to 10000, and gradientPointAt gives the colour and alpha at
 * such a position, which the Gradation pattern must match at each character's place. A last test
 * checks how any stop list moves with the animation frame.
 */
#include "engine/GradientPatterns.h"

#include "engine/CharSplit.h"
#include "engine/ColorPatterns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace tintlace {
namespace {

// The three-stop patterns as they were written before gradients had positions and opacity,
// kept word for word as the oracle that the plain three stops must still match.
namespace before {

// Turns a character's place into a position that runs back and forth over 0 to length as phase
// goes from 0 to 1: the place is shifted back by phase times the loop of 2 * length, wrapped into
// [0, loop) and folded down above length. For length 4 and phase 0.25, place 0 gives fmod(-2, 8) =
// -2, wrapped to 6, folded to 2.
double movedPosition(int position, int length, double phase) {
    const double loop = 2.0 * length;
    double at = std::fmod(position - phase * loop, loop);
    // fmod keeps the sign of the dividend, so a shift past zero must be wrapped up by one loop.
    if (at < 0)
        at += loop;
    return at > length ? loop - at : at;
}

// The moving gradation: the first m = (n - 1) / 2 positions blend Left to Center and the remaining
// q = n - m - 1 blend Center to Right, at fractional moved positions. For n = 4, m = 1 and q = 2;
// q is 0 only for n = 1, where the sole character is Center.
void gradation(CharTable& t, Color left, Color center, Color right, ColorSpace space,
               double phase) {
    const int n = t.count;
    const int m = (n - 1) / 2;
    const int q = n - m - 1;
    for (int i = 1; i <= n; ++i) {
        const double at = movedPosition(i - 1, n - 1, phase);
        t.colors[i] = at < m  ? mixColorsAt(left, center, at, m, space)
                      : q > 0 ? mixColorsAt(center, right, at - m, q, space)
                              : center;
    }
}

// Frame 0's gradation in whole steps through mixColors rather than fractional positions, so a
// still text keeps the truncated step colours.
void stillGradation(CharTable& t, Color left, Color center, Color right, ColorSpace space) {
    const int n = t.count;
    const int m = (n - 1) / 2;
    for (int i = 1; i <= m; ++i)
        t.colors[i] = mixColors(left, center, i - 1, m, space);
    const int q = n - m - 1;
    for (int i = m + 1; i <= n; ++i)
        t.colors[i] = q > 0 ? mixColors(center, right, i - m - 1, q, space) : center;
}

// Character 1 is always Left; characters 2 to n move along Center to Right over n - 2 steps, and
// with n = 2 the second is Center. For n = 1 the loop does not run.
void impact(CharTable& t, Color left, Color center, Color right, ColorSpace space, double phase) {
    const int n = t.count;
    t.colors[1] = left;
    for (int i = 2; i <= n; ++i)
        t.colors[i] =
            n > 2 ? mixColorsAt(center, right, movedPosition(i - 2, n - 2, phase), n - 2, space)
                  : center;
}

void neon(CharTable& t, const Color* cycle, int cycleLength, double phase) {
    // The start index steps back one cycle entry for each whole cycle fraction the phase covers:
    // with three colours and phase 12/24, floor(1.5) = 1 gives k = 2, so the first character takes
    // Right.
    int k = (cycleLength - static_cast<int>(phase * cycleLength)) % cycleLength;
    for (int i = 1; i <= t.count; ++i) {
        t.colors[i] = cycle[k % cycleLength];
        // A blank does not advance k, so it shares the colour of the next non-blank character.
        if (!isBlankChar(t.chars[i]))
            ++k;
    }
}

void apply(CharTable& t, PatternKind pattern, Color l, Color c, Color r, ColorSpace space,
           AnimationFrame frame) {
    const double phase = static_cast<double>(frame.index) / frame.count;
    switch (pattern) {
    case PatternKind::Gradation:
        // Only frame index 0 takes the whole-step still gradation; every other frame uses the
        // fractional moving one.
        if (frame.index == 0)
            stillGradation(t, l, c, r, space);
        else
            gradation(t, l, c, r, space, phase);
        break;
    case PatternKind::Impact:
        impact(t, l, c, r, space, phase);
        break;
    case PatternKind::ThreeColorNeon: {
        const Color cycle[] = {l, c, r};
        neon(t, cycle, 3, phase);
        break;
    }
    case PatternKind::TwoColorNeon: {
        const Color cycle[] = {l, r};
        neon(t, cycle, 2, phase);
        break;
    }
    }
}

} // namespace before

std::vector<Color> colorsOf(const CharTable& t) {
    return {t.colors.begin() + 1, t.colors.begin() + 1 + t.count};
}
std::vector<int> alphasOf(const CharTable& t) {
    return {t.alphas.begin() + 1, t.alphas.begin() + 1 + t.count};
}

const PatternKind allPatterns[] = {PatternKind::Gradation, PatternKind::Impact,
                                   PatternKind::ThreeColorNeon, PatternKind::TwoColorNeon};
const ColorSpace allSpaces[] = {ColorSpace::Srgb, ColorSpace::Oklab, ColorSpace::Oklch};

// Every length from 1 to 40 and longer texts up to the longest, with blanks here and there for
// the neon patterns; random stops, grey and black among them; every pattern, space and a few
// frames: the plain three stops colour exactly as the three-stop patterns did.
TEST(GradientPatterns, PlainThreeStopsGiveTheThreeStopPatternsBitForBit) {
    // A fixed seed keeps the random texts and stops the same on every run.
    std::mt19937 random(33);
    std::vector<int> lengths;
    for (int n = 1; n <= 40; ++n)
        lengths.push_back(n);
    for (int n : {49, 50, 64, 99, 100, 127, 128, 200, 254, 255})
        lengths.push_back(n);
    // Three fixed stop sets, among them a grey ramp and one with black in the middle, then three
    // random 24-bit sets.
    std::vector<std::array<Color, 3>> stopSets = {
        {0xFFFF00, 0x00FFFF, 0xFF00FF}, {0x000000, 0x808080, 0xFFFFFF}, {0x0000FF, 0, 0xFF0000}};
    for (int k = 0; k < 3; ++k)
        stopSets.push_back(
            {Color(random() & 0xFFFFFF), Color(random() & 0xFFFFFF), Color(random() & 0xFFFFFF)});
    const AnimationFrame frames[] = {{0, 1}, {1, 24}, {7, 24}, {12, 24}, {23, 24}, {2, 5}};
    int compared = 0;
    for (const int n : lengths) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += random() % 5 == 0 ? ' ' : static_cast<char>('A' + random() % 26);
        CharTable table;
        splitText(text, table);
        ASSERT_EQ(table.count, n);
        for (const auto& stops : stopSets)
            for (const PatternKind pattern : allPatterns)
                for (const ColorSpace space : allSpaces)
                    for (const AnimationFrame frame : frames) {
                        SCOPED_TRACE("length " + std::to_string(n) + " pattern " +
                                     std::to_string(int(pattern)) + " space " +
                                     std::to_string(int(space)) + " frame " +
                                     std::to_string(frame.index) + "/" +
                                     std::to_string(frame.count));
                        CharTable expected = table;
                        before::apply(expected, pattern, stops[0], stops[1], stops[2], space,
                                      frame);
                        CharTable got = table;
                        // Filling alphas with 7 first shows that the gradient code writes 255 to
                        // each character rather than leaving the old value.
                        got.alphas.fill(7);
                        applyGradientPattern(got, pattern, threeStops(stops[0], stops[1], stops[2]),
                                             space, frame);
                        ASSERT_EQ(colorsOf(got), colorsOf(expected));
                        ASSERT_EQ(alphasOf(got), std::vector<int>(n, 255));
                        ++compared;
                    }
    }
    // 50 lengths, 6 stop sets, 4 patterns, 3 spaces and 6 frames.
    EXPECT_EQ(compared, 50 * 6 * 4 * 3 * 6);
}

struct StopsCase {
    std::string name;
    std::vector<GradientStop> stops;
    PatternKind pattern;
    ColorSpace space;
    int count;
    std::vector<Color> colors;
    std::vector<int> alphas = {}; // empty: every character opaque
};

class StopsTable : public testing::TestWithParam<StopsCase> {};

TEST_P(StopsTable, ColoursEveryCharacter) {
    const StopsCase& c = GetParam();
    CharTable table;
    // A text of only letters has no blanks, so the neon cases cycle on every character.
    splitText(std::string(c.count, 'A'), table);
    applyGradientPattern(table, c.pattern, c.stops, c.space);
    EXPECT_EQ(colorsOf(table), c.colors);
    EXPECT_EQ(alphasOf(table), c.alphas.empty() ? std::vector<int>(c.count, 255) : c.alphas);
}

constexpr Color Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000, Black = 0, White = 0xFFFFFF;
using P = PatternKind;
using S = ColorSpace;

// Positions run from 0 to 10000, and character i of n sits at 10000 * i / (n - 1). In
// UnevenPositions, n = 6 puts the characters at 0, 2000 and so on up to 10000; from White at 2000
// to Black at 10000, 4000 is a quarter of the way, so 255 * 0.75 = 191.25 gives 191, and 6000
// gives 127.5, rounded to 128. In OpacityMixesAndWeighsTheColours the middle alpha of 127.5 rounds
// to 128, and the colour stays Red because the transparent Blue carries no weight.
const StopsCase kStopsCases[] = {
    // Exact halves round: 127.5 to 128, where whole steps would truncate to 127.
    {"TwoStopsMixAtEachCharactersPlace",
     {{Red, 0}, {Blue, 10000}},
     P::Gradation,
     S::Srgb,
     3,
     {Red, makeColor(128, 0, 128), Blue}},
    {"OneCharacterTakesTheFirstStop",
     {{Red, 3000}, {Green, 5000}, {Blue, 10000}},
     P::Gradation,
     S::Srgb,
     1,
     {Red}},
    // Before the first stop its colour, after the last the last's.
    {"OutsideTheStopsTheEndColours",
     {{Red, 2500}, {Blue, 7500}},
     P::Gradation,
     S::Srgb,
     5,
     {Red, Red, makeColor(128, 0, 128), Blue, Blue}},
    // The middle character lies on the hard edge and takes the later stop.
    {"AHardEdgeGivesTheLaterStopOnIt",
     {{Red, 0}, {Red, 5000}, {Green, 5000}, {Blue, 10000}},
     P::Gradation,
     S::Srgb,
     5,
     {Red, Red, Green, makeColor(0, 128, 128), Blue}},
    {"AHardEdgeAtTheEnd",
     {{Red, 0}, {Green, 10000}, {Blue, 10000}},
     P::Gradation,
     S::Srgb,
     2,
     {Red, Blue}},
    {"UnevenPositions",
     {{Black, 0}, {White, 2000}, {Black, 10000}},
     P::Gradation,
     S::Srgb,
     6,
     {Black, makeColor(255, 255, 255), makeColor(191, 191, 191), makeColor(128, 128, 128),
      makeColor(64, 64, 64), Black}},
    // Premultiplied: a transparent stop lends no colour, only transparency.
    {"OpacityMixesAndWeighsTheColours",
     {{Red, 0, 255}, {Blue, 10000, 0}},
     P::Gradation,
     S::Srgb,
     3,
     {Red, Red, Blue},
     {255, 128, 0}},
    {"OpacityWeighsInOklabToo",
     {{Red, 0, 0}, {Blue, 10000, 255}},
     P::Gradation,
     S::Oklab,
     3,
     {Red, Blue, Blue},
     {0, 128, 255}},
    // The first stop, then the stretch from the second stop's 40 % to the end.
    {"ImpactSpreadsTheRestFromTheSecondStop",
     {{Red, 0}, {Black, 4000}, {White, 7000}, {Green, 10000}},
     P::Impact,
     S::Srgb,
     4,
     {Red, Black, White, Green}},
    {"ImpactOfTwoCharactersGivesTheSecondStop",
     {{Red, 0}, {Green, 4000}, {Blue, 10000}},
     P::Impact,
     S::Srgb,
     2,
     {Red, Green}},
    {"NeonCyclesEveryStop",
     {{Red, 0, 10}, {Green, 1000}, {Blue, 2000}, {White, 3000}},
     P::ThreeColorNeon,
     S::Srgb,
     6,
     {Red, Green, Blue, White, Red, Green},
     {10, 255, 255, 255, 10, 255}},
    {"TwoColorNeonCyclesTheFirstAndTheLast",
     {{Red, 0}, {Green, 1000}, {Blue, 2000}, {White, 3000}},
     P::TwoColorNeon,
     S::Srgb,
     3,
     {Red, White, Red}},
    // Not a gradient, yet no reason to read beyond the list.
    {"ASingleStopColoursEveryCharacter",
     {{Red, 5000, 9}},
     P::Impact,
     S::Oklab,
     3,
     {Red, Red, Red},
     {9, 9, 9}},
};

INSTANTIATE_TEST_SUITE_P(Stops, StopsTable, testing::ValuesIn(kStopsCases),
                         [](const auto& info) { return info.param.name; });

// Character i of n takes the gradient's colour at i / (n - 1) of its length.
TEST(GradientPatterns, EachCharacterTakesTheGradientsPointAtItsPlace) {
    // Stops with their own alphas, two at the same place and none at the end, so the checks cover
    // a hard edge and the stretch past the last stop.
    const std::vector<GradientStop> stops = {
        {Red, 0}, {0x336699, 1250, 200}, {Green, 5000}, {Green, 5000}, {Blue, 8000, 40}};
    for (const ColorSpace space : allSpaces)
        for (const int n : {2, 5, 9, 17, 33}) {
            CharTable table;
            splitText(std::string(n, 'A'), table);
            applyGradientPattern(table, PatternKind::Gradation, stops, space);
            for (int i = 0; i < n; ++i) {
                // gradientPointAt takes a position from 0 to 10000 and gives the strip's colour
                // and alpha there, the reference for each character.
                const GradientPoint point = gradientPointAt(stops, space, 10000.0 * i / (n - 1));
                EXPECT_EQ(table.colors[i + 1], point.color) << i << " of " << n;
                EXPECT_EQ(table.alphas[i + 1], point.alpha) << i << " of " << n;
            }
        }
    // The plain three stops as a strip: Center at 50 %, whatever a text's layout.
    EXPECT_EQ(gradientPointAt(threeStops(Red, Green, Blue), S::Srgb, 5000).color, Green);
    // 2500 is halfway from Red to Green, and each half channel of 127.5 rounds to 128.
    EXPECT_EQ(gradientPointAt(threeStops(Red, Green, Blue), S::Srgb, 2500).color,
              makeColor(128, 128, 0));
}

// Any gradient moves as the three stops do: frame 0 is the still, half the loop shows it
// mirrored, and the first character of Impact stays.
TEST(GradientPatterns, GradientsOfAnyStopsMoveAlongTheText) {
    // A hard edge at 3000, where Green also has alpha 100, and no stop after 9000.
    const std::vector<GradientStop> stops = {
        {Red, 0}, {Green, 3000, 100}, {Blue, 3000}, {White, 9000}};
    for (const ColorSpace space : allSpaces)
        for (const PatternKind pattern : allPatterns) {
            CharTable still;
            splitText("ABCDEFGHI", still);
            CharTable moved = still;
            applyGradientPattern(still, pattern, stops, space);
            CharTable first = moved;
            // Frame {0, 8} must give the same colours as the call without a frame.
            applyGradientPattern(first, pattern, stops, space, {0, 8});
            EXPECT_EQ(colorsOf(first), colorsOf(still));
            // Frame 4 of 8 is half the loop; only Gradation and Impact are checked against the
            // still colours.
            applyGradientPattern(moved, pattern, stops, space, {4, 8});
            const std::vector<Color> s = colorsOf(still), m = colorsOf(moved);
            if (pattern == PatternKind::Gradation) {
                EXPECT_EQ(m, std::vector<Color>(s.rbegin(), s.rend()));
            }
            if (pattern == PatternKind::Impact) {
                EXPECT_EQ(m.front(), s.front());
                EXPECT_EQ(std::vector<Color>(m.begin() + 1, m.end()),
                          std::vector<Color>(s.rbegin(), s.rend() - 1));
            }
        }
}

} // namespace
} // namespace tintlace
