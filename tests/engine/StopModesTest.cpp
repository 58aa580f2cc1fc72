#include "engine/StopModes.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace
} // namespace tintlace
