/*
 * Checks that applyFrameColors animates the still colours that applyColorPattern gives, using the
 * same three stop colours L, C and R throughout. Frame 0, and a frame equal to the frame count,
 * must reproduce the still colours for every pattern and colour space. Gradation shifts the still
 * colours along a mirrored loop. The step from the last frame back to the first must be no larger
 * than a step between neighbouring frames. Impact and the neon patterns move in their own ways.
 * Each helper splits the text into a fresh CharTable, colours it, and reads it back from slot 1.
 */
#include "engine/MovingColors.h"

#include "engine/CharSplit.h"
#include "engine/ColorPatterns.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tintlace {
namespace {

constexpr Color L = makeColor(255, 255, 0);
constexpr Color C = makeColor(0, 255, 255);
constexpr Color R = makeColor(255, 0, 255);

const PatternKind allPatterns[] = {PatternKind::Gradation, PatternKind::Impact,
                                   PatternKind::ThreeColorNeon, PatternKind::TwoColorNeon};
const ColorSpace allSpaces[] = {ColorSpace::Srgb, ColorSpace::Oklab, ColorSpace::Oklch};

// The table is indexed from 1: slots 1 to count hold the characters, so slot 0 is skipped.
std::vector<Color> colorsOf(const CharTable& t) {
    return {t.colors.begin() + 1, t.colors.begin() + 1 + t.count};
}

std::vector<Color> stillColors(const std::string& text, PatternKind pattern,
                               ColorSpace space = ColorSpace::Srgb) {
    CharTable t;
    splitText(text, t);
    applyColorPattern(t, pattern, L, C, R, space);
    return colorsOf(t);
}

std::vector<Color> frameColors(const std::string& text, PatternKind pattern, AnimationFrame frame,
                               ColorSpace space = ColorSpace::Srgb) {
    CharTable t;
    splitText(text, t);
    applyFrameColors(t, pattern, L, C, R, space, frame);
    return colorsOf(t);
}

TEST(MovingColors, FrameZeroAndEveryWholeLoopAreTheStillColours) {
    // The texts cover one to many characters, with and without blanks, so that every loop length
    // is exercised.
    for (const std::string text : {"A", "AB", "ABC", "ABCD", "A B C", "Hello World Wide Web !"})
        for (PatternKind pattern : allPatterns)
            for (ColorSpace space : allSpaces) {
                SCOPED_TRACE(text + " pattern " + std::to_string(static_cast<int>(pattern)) +
                             " space " + std::to_string(static_cast<int>(space)));
                const std::vector<Color> still = stillColors(text, pattern, space);
                EXPECT_EQ(frameColors(text, pattern, {0, 24}, space), still);
                EXPECT_EQ(frameColors(text, pattern, {24, 24}, space), still);
            }
}

TEST(MovingColors, GradationMovesRightAndComesBackMirrored) {
    // Five characters loop over eight positions: with eight frames, one character a frame.
    const std::vector<Color> s = stillColors("ABCDE", PatternKind::Gradation);
    // The mirrored loop for five characters is s0 s1 s2 s3 s4 s3 s2 s1, and at frame k character i
    // takes entry (i - k) mod 8. At frame 1, character 0 takes entry 7, which is s[1]. At frame 7,
    // character 4 takes entry (4 - 7) mod 8 = 5, which is s[3].
    EXPECT_EQ(frameColors("ABCDE", PatternKind::Gradation, {1, 8}),
              (std::vector<Color>{s[1], s[0], s[1], s[2], s[3]}));
    EXPECT_EQ(frameColors("ABCDE", PatternKind::Gradation, {4, 8}),
              (std::vector<Color>{s[4], s[3], s[2], s[1], s[0]}));
    EXPECT_EQ(frameColors("ABCDE", PatternKind::Gradation, {7, 8}),
              (std::vector<Color>{s[1], s[2], s[3], s[4], s[3]}));
}

// The largest change of one channel of one character from frame `a` to frame `b`.
int largestChange(const std::vector<Color>& a, const std::vector<Color>& b) {
    int largest = 0;
    // Channels sit at bit shifts 0, 8 and 16. `b` must be at least as long as `a`.
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            largest = std::max(largest, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                                 static_cast<int>((b[i] >> shift) & 0xFF)));
    return largest;
}

TEST(MovingColors, TheLastFrameLeadsIntoTheFirstWithoutAJump) {
    const std::string text = "Hello World Wide Web ! (^-^)/";
    for (PatternKind pattern : {PatternKind::Gradation, PatternKind::Impact})
        for (ColorSpace space : allSpaces) {
            const int frames = 24;
            std::vector<std::vector<Color>> loop;
            for (int k = 0; k < frames; ++k)
                loop.push_back(frameColors(text, pattern, {k, frames}, space));
            int largestStep = 0;
            // Only the steps inside the loop set the allowance. The wrap from the last frame to
            // the first is checked on its own below, with one unit of slack for rounding.
            for (int k = 0; k + 1 < frames; ++k)
                largestStep = std::max(largestStep, largestChange(loop[k], loop[k + 1]));
            // Without this check, colours that never changed would pass the wrap test trivially.
            EXPECT_GT(largestStep, 0) << "the colours move";
            EXPECT_LE(largestChange(loop.back(), loop.front()), largestStep + 1);
        }
}

TEST(MovingColors, ImpactKeepsLeftOnTheFirstCharacterAndNeonMovesAStopAtATime) {
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(frameColors("ABCD", PatternKind::Impact, {k, 5}).front(), L);
    // Three stops over six frames: two frames each, each character taking its left
    // neighbour's stop; a blank still takes the next character's.
    EXPECT_EQ(frameColors("AB C", PatternKind::ThreeColorNeon, {1, 6}),
              (std::vector<Color>{L, C, R, R}));
    // From frame 1 to frame 2, B takes the L that A held, the blank takes B's C, and A wraps round
    // to the R that the last character held.
    EXPECT_EQ(frameColors("AB C", PatternKind::ThreeColorNeon, {2, 6}),
              (std::vector<Color>{R, L, C, C}));
    EXPECT_EQ(frameColors("AB C", PatternKind::TwoColorNeon, {3, 6}),
              (std::vector<Color>{R, L, R, R}));
}

} // namespace
} // namespace tintlace
