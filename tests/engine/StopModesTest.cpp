/*
 * Tests applyAutoStopMode on the nine channels of the three plain stops (left, centre and right,
 * each red, green and blue). It is checked against a table and against modeBefore, an oracle, for
 * random channels in every mode and colour space. On a vector of GradientStop, the modes may
 * change colours only, keeping positions and opacities. turnedHue and exchangedStops, which
 * reverses a gradient end to end, are tested alongside.
 */
#include "engine/StopModes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tintlace {
namespace {

struct ModeCase {
    std::string name;
    StopChannels in;
    AutoStopMode mode;
    ColorSpace space; // the gradation's colour space
    StopChannels out;
};

class StopModeTable : public testing::TestWithParam<ModeCase> {};

TEST_P(StopModeTable, DerivesTheStops) {
    const ModeCase& c = GetParam();
    EXPECT_EQ(applyAutoStopMode(c.in, c.mode, c.space), c.out);
}

// AutoCenter with sRGB rounds toward zero from the left: red (0 - 255) / 2 + 255 = 128, blue (255
// - 0) / 2 + 0 = 127. Rainbow fills the centre and right from the left stop alone.
// RightFollowsLeft copies left onto right.
const ModeCase kModeCases[] = {
    {"NoneLeavesAll",
     {1, 2, 3, 4, 5, 6, 7, 8, 9},
     AutoStopMode::None,
     ColorSpace::Oklch,
     {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    // (0 - 255) / 2 = -127 toward zero, so red 128; (255 - 0) / 2 = 127 for blue.
    {"AutoCenterRedToBlue",
     {255, 0, 0, 9, 9, 9, 0, 0, 255},
     AutoStopMode::AutoCenter,
     ColorSpace::Srgb,
     {255, 0, 0, 128, 0, 127, 0, 0, 255}},
    // The middle in OKLCH keeps the chroma of both ends (#b700be), in OKLab it passes nearer
    // the grey axis (#8c53a2); the truncated sRGB middle would be #80007f in both.
    {"AutoCenterRedToBlueInOklch",
     {255, 0, 0, 9, 9, 9, 0, 0, 255},
     AutoStopMode::AutoCenter,
     ColorSpace::Oklch,
     {255, 0, 0, 0xB7, 0x00, 0xBE, 0, 0, 255}},
    {"AutoCenterRedToBlueInOklab",
     {255, 0, 0, 9, 9, 9, 0, 0, 255},
     AutoStopMode::AutoCenter,
     ColorSpace::Oklab,
     {255, 0, 0, 0x8C, 0x53, 0xA2, 0, 0, 255}},
    // Half the lightness of white, where sRGB gives #808080.
    {"AutoCenterWhiteToBlackInOklab",
     {255, 255, 255, 9, 9, 9, 0, 0, 0},
     AutoStopMode::AutoCenter,
     ColorSpace::Oklab,
     {255, 255, 255, 0x63, 0x63, 0x63, 0, 0, 0}},
    {"RainbowRotatesLeft",
     {255, 128, 0, 1, 1, 1, 2, 2, 2},
     AutoStopMode::Rainbow,
     ColorSpace::Oklab,
     {255, 128, 0, 0, 255, 128, 128, 0, 255}},
    {"RightFollowsLeft",
     {10, 20, 30, 1, 1, 1, 2, 2, 2},
     AutoStopMode::RightFollowsLeft,
     ColorSpace::Oklch,
     {10, 20, 30, 1, 1, 1, 10, 20, 30}},
};

INSTANTIATE_TEST_SUITE_P(Modes, StopModeTable, testing::ValuesIn(kModeCases),
                         [](const auto& info) { return info.param.name; });

// The modes as they were written for the three stops alone, the oracle for the plain three.
StopChannels modeBefore(StopChannels s, AutoStopMode mode, ColorSpace space) {
    // Returns a reference into the copy `s`, so assigning through it changes the result.
    const auto at = [&s](Stop stop, int channel) -> int& { return s[channelIndex(stop, channel)]; };
    const auto colorOf = [&at](Stop stop) {
        return makeColor(at(stop, 0), at(stop, 1), at(stop, 2));
    };
    switch (mode) {
    case AutoStopMode::None:
        break;
    case AutoStopMode::AutoCenter:
        // C++ integer division truncates toward zero, so a falling channel lands one above the
        // exact middle and a rising one lands at or below it.
        if (space == ColorSpace::Srgb) {
            for (int ch = 0; ch < 3; ++ch)
                at(Stop::Center, ch) =
                    (at(Stop::Right, ch) - at(Stop::Left, ch)) / 2 + at(Stop::Left, ch);
        } else {
            // The other spaces take the half-way mix of left and right in that space, then write
            // its three channels into the centre.
            const Color middle = mixColors(colorOf(Stop::Left), colorOf(Stop::Right), 1, 2, space);
            at(Stop::Center, 0) = colorRed(middle);
            at(Stop::Center, 1) = colorGreen(middle);
            at(Stop::Center, 2) = colorBlue(middle);
        }
        break;
    case AutoStopMode::Rainbow: {
        const int red = at(Stop::Left, 0), green = at(Stop::Left, 1), blue = at(Stop::Left, 2);
        // The centre takes the left's channels as blue, red, green and the right as green, blue,
        // red. Left 255,128,0 gives centre 0,255,128 and right 128,0,255.
        s[3] = blue, s[4] = red, s[5] = green, s[6] = green, s[7] = blue, s[8] = red;
        break;
    }
    case AutoStopMode::RightFollowsLeft:
        for (int ch = 0; ch < 3; ++ch)
            at(Stop::Right, ch) = at(Stop::Left, ch);
        break;
    }
    return s;
}

TEST(StopModes, ThePlainThreeStopsDeriveAsTheThreeStopModesDid) {
    std::mt19937 random(33);
    for (int round = 0; round < 300; ++round) {
        StopChannels channels;
        for (int& channel : channels)
            channel = round % 10 == 0 ? (random() % 2) * 255 : static_cast<int>(random() % 256);
        for (const AutoStopMode mode : {AutoStopMode::None, AutoStopMode::AutoCenter,
                                        AutoStopMode::Rainbow, AutoStopMode::RightFollowsLeft})
            for (const ColorSpace space : {ColorSpace::Srgb, ColorSpace::Oklab, ColorSpace::Oklch})
                ASSERT_EQ(applyAutoStopMode(channels, mode, space),
                          modeBefore(channels, mode, space))
                    << round << " mode " << int(mode) << " space " << int(space);
    }
}

constexpr Color Red = 0x0000FF, Yellow = 0x00FFFF, Green = 0x00FF00, Cyan = 0xFFFF00,
                Blue = 0xFF0000, Magenta = 0xFF00FF;

TEST(StopModes, ModesOfAnyNumberOfStopsChangeColoursAlone) {
    // Each stop has its own position and opacity, so a mode that moved or changed them is caught.
    // Only the first colour matters to Rainbow and RightFollowsLeft.
    const std::vector<GradientStop> six = {{Red, 0, 10},  {0, 1000, 20}, {0, 3000, 30},
                                           {0, 5000, 40}, {0, 9000, 50}, {1, 9500, 60}};
    const auto colorsOf = [](const std::vector<GradientStop>& stops) {
        std::vector<Color> colors;
        for (const GradientStop& stop : stops)
            colors.push_back(stop.color);
        return colors;
    };
    const auto keepsPlacesAndOpacity = [&six](const std::vector<GradientStop>& stops) {
        for (std::size_t k = 0; k < six.size(); ++k) {
            EXPECT_EQ(stops[k].position, six[k].position);
            EXPECT_EQ(stops[k].alpha, six[k].alpha);
        }
    };

    // Six stops a sixth of the hue circle apart.
    const auto rainbow = applyAutoStopMode(six, AutoStopMode::Rainbow, ColorSpace::Srgb);
    EXPECT_EQ(colorsOf(rainbow), (std::vector<Color>{Red, Yellow, Green, Cyan, Blue, Magenta}));
    keepsPlacesAndOpacity(rainbow);
    // A quarter turn from red lands between whole channels, at 90 degrees.
    EXPECT_EQ(turnedHue(Red, 1, 4), makeColor(128, 255, 0));
    // A whole turn returns the colour itself. A grey has no hue, so any turn leaves it unchanged.
    EXPECT_EQ(turnedHue(makeColor(200, 100, 50), 1, 1), makeColor(200, 100, 50));
    EXPECT_EQ(turnedHue(makeColor(90, 90, 90), 1, 5), makeColor(90, 90, 90));

    // Black to white: each inner stop at its own position's share, truncated toward black.
    std::vector<GradientStop> grey = six;
    grey.front().color = 0;
    grey.back().color = 0xFFFFFF;
    grey.back().position = 10000;
    // Inner stops take their own position's share, truncated. At 1000 the share is 255 × 0.1 =
    // 25.5, giving 0x19; at 3000 it is 76.5, giving 0x4C; at 5000, 0x7F; at 9000, 229.5, giving
    // 0xE5.
    const auto centred = applyAutoStopMode(grey, AutoStopMode::AutoCenter, ColorSpace::Srgb);
    EXPECT_EQ(colorsOf(centred),
              (std::vector<Color>{0, 0x191919, 0x4C4C4C, 0x7F7F7F, 0xE5E5E5, 0xFFFFFF}));
    // The stop at 50% in OKLab matches the three-stop white-to-black middle.
    EXPECT_EQ(applyAutoStopMode(grey, AutoStopMode::AutoCenter, ColorSpace::Oklab)[3].color,
              0x636363);

    const auto follows = applyAutoStopMode(six, AutoStopMode::RightFollowsLeft, ColorSpace::Srgb);
    EXPECT_EQ(follows.back().color, Red);
    keepsPlacesAndOpacity(follows);
}

TEST(StopModes, ExchangeTurnsTheGradientEndToEnd) {
    const std::vector<GradientStop> stops = {
        {Red, 0, 1}, {Green, 2500, 2}, {Blue, 2500, 3}, {Cyan, 9000, 4}};
    // Each position p becomes 10000 - p, the order reverses, and colour and opacity stay with
    // their stop. So 9000 becomes 1000, and the hard edge at 2500 becomes Blue then Green at 7500.
    EXPECT_EQ(exchangedStops(stops),
              (std::vector<GradientStop>{
                  {Cyan, 1000, 4}, {Blue, 7500, 3}, {Green, 7500, 2}, {Red, 10000, 1}}));
    // Exchanging twice restores the original stops.
    EXPECT_EQ(exchangedStops(exchangedStops(stops)), stops);
    // The plain three stops swap Left and Right.
    EXPECT_EQ(exchangedStops(threeStops(Red, Green, Blue)), threeStops(Blue, Green, Red));
}

} // namespace
} // namespace tintlace
