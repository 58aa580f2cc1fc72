#include "engine/ColorSpaces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tintlace {
namespace {

constexpr Color rgb(int r, int g, int b) {
    return makeColor(r, g, b);
}

// Mid-points worked out independently (Python, from the published OKLab matrices, linear
// algebra solved numerically), each of them inside sRGB so no gamut mapping is involved.
TEST(MixColors, OklabMidPointsInsideTheGamut) {
    struct Case {
        const char* name;
        Color from, to, mid;
    };
    const Case cases[] = {
        {"red to green", rgb(255, 0, 0), rgb(0, 255, 0), rgb(208, 168, 0)},
        {"white to black", rgb(255, 255, 255), rgb(0, 0, 0), rgb(99, 99, 99)},
        {"yellow to blue", rgb(255, 255, 0), rgb(0, 0, 255), rgb(108, 171, 199)},
        {"red to blue", rgb(255, 0, 0), rgb(0, 0, 255), rgb(140, 83, 162)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mixColors(c.from, c.to, 1, 2, ColorSpace::Oklab), c.mid) << c.name;
        EXPECT_EQ(mixColors(c.from, c.to, 0, 2, ColorSpace::Oklab), c.from) << c.name;
        EXPECT_EQ(mixColors(c.from, c.to, 2, 2, ColorSpace::Oklab), c.to) << c.name;
    }
    // Between two greys OKLCH has no hue to turn: the same grey as OKLab.
    EXPECT_EQ(mixColors(rgb(255, 255, 255), 0, 1, 2, ColorSpace::Oklch), rgb(99, 99, 99));
}

TEST(MixColors, SrgbKeepsTheWholeStepArithmetic) {
    // (0 - 255) / 2 = -127 toward zero: red to green passes through #807F00.
    EXPECT_EQ(mixColors(rgb(255, 0, 0), rgb(0, 255, 0), 1, 2, ColorSpace::Srgb), rgb(128, 127, 0));
    // 100 / 3 = 33 per step: the last step stops short of the end.
    EXPECT_EQ(mixColors(0, rgb(100, 0, 0), 3, 3, ColorSpace::Srgb), rgb(99, 0, 0));
}

// Mid-points outside sRGB are brought inside by reducing chroma at the same lightness and hue
// until the clipped colour is within a just-noticeable difference (CSS Color 4). Expected
// values from an independent Python implementation of the same published procedure.
TEST(MixColors, OutOfGamutMidPointsAreMappedByReducingChroma) {
    struct Case {
        const char* name;
        Color from, to;
        ColorSpace space;
        Color mid;
    };
    const Case cases[] = {
        {"red to green in OKLCH", rgb(255, 0, 0), rgb(0, 255, 0), ColorSpace::Oklch,
         rgb(221, 162, 0)},
        {"yellow to blue in OKLCH", rgb(255, 255, 0), rgb(0, 0, 255), ColorSpace::Oklch,
         rgb(0, 189, 176)},
        {"red to blue in OKLCH", rgb(255, 0, 0), rgb(0, 0, 255), ColorSpace::Oklch,
         rgb(183, 0, 190)},
        {"blue to white in OKLab", rgb(0, 0, 255), rgb(255, 255, 255), ColorSpace::Oklab,
         rgb(116, 163, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mixColors(c.from, c.to, 1, 2, c.space), c.mid) << c.name;
}

// Every OKLab step lies on the straight line between the stops, up to 8-bit rounding.
TEST(MixColors, OklabStepsLieOnThePathBetweenTheStops) {
    const Color from = rgb(255, 200, 0), to = rgb(40, 0, 160);
    const Oklab a = toOklab(from), b = toOklab(to);
    for (int k = 0; k <= 10; ++k) {
        const Oklab got = toOklab(mixColors(from, to, k, 10, ColorSpace::Oklab));
        const double t = k / 10.0;
        EXPECT_NEAR(got.L, a.L + (b.L - a.L) * t, 0.006) << k;
        EXPECT_NEAR(got.a, a.a + (b.a - a.a) * t, 0.006) << k;
        EXPECT_NEAR(got.b, a.b + (b.b - a.b) * t, 0.006) << k;
    }
}

TEST(Contrast, WcagRatios) {
    EXPECT_NEAR(contrastRatio(rgb(255, 255, 255), 0), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(rgb(0, 0, 255), 0), 2.44, 0.005);
    EXPECT_NEAR(contrastRatio(rgb(119, 119, 119), rgb(255, 255, 255)), 4.48, 0.005);
    EXPECT_DOUBLE_EQ(contrastRatio(rgb(10, 20, 30), rgb(10, 20, 30)), 1.0);
}

} // namespace
} // namespace tintlace
