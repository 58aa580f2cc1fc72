#include "engine/StopModes.h"

#include <gtest/gtest.h>

#include <string>

namespace tintlace {
namespace {

struct ModeCase {
    std::string name;
    StopChannels in;
    AutoStopMode mode;
    StopChannels out;
};

class StopModeTable : public testing::TestWithParam<ModeCase> {};

TEST_P(StopModeTable, DerivesTheStops) {
    const ModeCase& c = GetParam();
    EXPECT_EQ(applyAutoStopMode(c.in, c.mode), c.out);
}

const ModeCase kModeCases[] = {
    {"NoneLeavesAll", {1, 2, 3, 4, 5, 6, 7, 8, 9}, AutoStopMode::None, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    // (0 - 255) / 2 = -127 toward zero, so red 128; (255 - 0) / 2 = 127 for blue.
    {"AutoCenterRedToBlue",
     {255, 0, 0, 9, 9, 9, 0, 0, 255},
     AutoStopMode::AutoCenter,
     {255, 0, 0, 128, 0, 127, 0, 0, 255}},
    {"RainbowRotatesLeft",
     {255, 128, 0, 1, 1, 1, 2, 2, 2},
     AutoStopMode::Rainbow,
     {255, 128, 0, 0, 255, 128, 128, 0, 255}},
    {"RightFollowsLeft",
     {10, 20, 30, 1, 1, 1, 2, 2, 2},
     AutoStopMode::RightFollowsLeft,
     {10, 20, 30, 1, 1, 1, 10, 20, 30}},
};

INSTANTIATE_TEST_SUITE_P(Modes, StopModeTable, testing::ValuesIn(kModeCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tintlace
