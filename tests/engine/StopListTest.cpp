/*
 * Tests the text form of gradient stops. parseStopList reads comma-separated colours, each with an
 * optional opacity and position, into GradientStop values, and stopListText writes them back.
 * Refused texts must throw StopListError with a message that names the stop. A random round trip,
 * positionText, stopsProblem, isPlainThreeStops and colorOver are checked as well. Positions are
 * held in hundredths of a percent, so 20% is 2000 and 100% is 10000.
 */
#include "engine/StopList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace tintlace {
namespace {

// The red channel sits in the low byte, so the text FF0000 reads as 0x0000FF.
constexpr Color Red = 0x0000FF, Orange = 0x00A5FF, Blue = 0xFF0000;

struct ReadCase {
    std::string name;
    std::string text;
    std::vector<GradientStop> stops;
    std::string written; // what stopListText gives back
};

class StopListRead : public testing::TestWithParam<ReadCase> {};

// Writing must give the expected text, and that text must read back to the same stops.
TEST_P(StopListRead, ReadsAndWritesBack) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(parseStopList(c.text), c.stops);
    EXPECT_EQ(stopListText(c.stops), c.written);
    EXPECT_EQ(parseStopList(c.written), c.stops);
}

// An opacity given as two extra hex digits becomes the alpha (0x80 here); without them the stop is
// opaque. The writer leaves out any position that the even spread would recreate, such as the ends
// at 0% and 100%. So "FF0000 10%" keeps its position but a plain start does not. Thirds give
// 3333.3 and 6666.7, stored as 3333 and 6667. 12.345% becomes 1235, so a half rounds up.
const ReadCase kReadCases[] = {
    {"PlainThreeStops", "FFFF00, 00FFFF, FF00FF", threeStops(0x00FFFF, 0xFFFF00, 0xFF00FF),
     "FFFF00, 00FFFF, FF00FF"},
    {"PositionsAndAlphaAsCssWritesThem",
     "FF0000, FFA500 20%, 0000FF80",
     {{Red, 0}, {Orange, 2000}, {Blue, 10000, 0x80}},
     "FF0000, FFA500 20%, 0000FF80"},
    {"HashesBlanksAndSmallLetters",
     " #ff0000 0% ,\t#ffa500\t20.5% ,#0000ff 100% ",
     {{Red, 0}, {Orange, 2050}, {Blue, 10000}},
     "FF0000, FFA500 20.5%, 0000FF"},
    // The stops without a position share the stretch between their neighbours evenly,
    // rounded to hundredths of a percent.
    {"EvenSpreadBetweenNeighbours",
     "FF0000, FF0000, FF0000 50%, 0000FF, 0000FF, 0000FF, 0000FF",
     {{Red, 0}, {Red, 2500}, {Red, 5000}, {Blue, 6250}, {Blue, 7500}, {Blue, 8750}, {Blue, 10000}},
     "FF0000, FF0000, FF0000 50%, 0000FF, 0000FF, 0000FF, 0000FF"},
    {"ThirdsRoundToHundredths",
     "000000, 111111, 222222, 333333",
     {{0, 0}, {0x111111, 3333}, {0x222222, 6667}, {0x333333, 10000}},
     "000000, 111111, 222222, 333333"},
    {"HardEdgeAndEndsAwayFromTheSides",
     "FF0000 10%, FF0000 50%, 0000FF 50%, 0000FF 90%",
     {{Red, 1000}, {Red, 5000}, {Blue, 5000}, {Blue, 9000}},
     "FF0000 10%, FF0000 50%, 0000FF 50%, 0000FF 90%"},
    {"ThirdDecimalRounds",
     "FF0000 12.344%, 0000FF 12.345%",
     {{Red, 1234}, {Blue, 1235}},
     "FF0000 12.34%, 0000FF 12.35%"},
};

INSTANTIATE_TEST_SUITE_P(Texts, StopListRead, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return info.param.name; });

struct RefusedCase {
    std::string name;
    std::string text;
    std::string message;
};

class StopListRefused : public testing::TestWithParam<RefusedCase> {};

// A parse that returns at all counts as a failure; only a StopListError with the exact message
// passes.
TEST_P(StopListRefused, SaysWhichStopAndWhy) {
    const RefusedCase& c = GetParam();
    try {
        parseStopList(c.text);
        ADD_FAILURE() << "read " << c.text;
    } catch (const StopListError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

// Stops are numbered from 1. A trailing comma counts as an empty third stop. The stop count is
// checked before any colour, since seventeen bare zeros are reported by count rather than as bad
// colours.
const RefusedCase kRefusedCases[] = {
    {"Nothing", "", "a gradient has 2 to 16 stops, not 0"},
    {"OneStop", "FF0000", "a gradient has 2 to 16 stops, not 1"},
    {"SeventeenStops", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "a gradient has 2 to 16 stops, not 17"},
    {"ShortColour", "FF0000, FFA50 20%",
     "stop 2: 'FFA50' is not a colour; write RRGGBB or RRGGBBAA in hexadecimal digits"},
    {"NotHex", "FF0000, GG0000",
     "stop 2: 'GG0000' is not a colour; write RRGGBB or RRGGBBAA in "
     "hexadecimal digits"},
    {"EmptyStop", "FF0000,,0000FF", "stop 2 is empty; write a colour between the commas"},
    {"TrailingComma", "FF0000, 0000FF,", "stop 3 is empty; write a colour between the commas"},
    {"NoPercentSign", "FF0000 20, 0000FF",
     "stop 1: '20' is not a position; write a percentage such as 20% or 12.5%"},
    {"TwoPositions", "FF0000 10% 20%, 0000FF",
     "stop 1: '10% 20%' is not a position; write a percentage such as 20% or 12.5%"},
    {"BeyondTheEnd", "FF0000, 0000FF 100.01%", "stop 2 lies at 100.01%, outside 0% to 100%"},
    {"BeforeTheStart", "FF0000 -5%, 0000FF", "stop 1 lies at -5%, outside 0% to 100%"},
    {"OutOfOrder", "FF0000 50%, 00FF00, 0000FF 20%",
     "stop 3 at 20% lies before stop 1 at 50%; stops go from left to right"},
};

INSTANTIATE_TEST_SUITE_P(Texts, StopListRefused, testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return info.param.name; });

// Any valid gradient is written so that it reads back as it was.
TEST(StopList, RandomGradientsReadBackAsWritten) {
    // A fixed seed makes every failing round repeatable.
    std::mt19937 random(33);
    for (int round = 0; round < 2000; ++round) {
        const int count = 2 + static_cast<int>(random() % 15);
        std::vector<int> positions;
        for (int k = 0; k < count; ++k)
            positions.push_back(random() % 3 == 0 ? spreadPosition(0, 10000, k, count - 1)
                                                  : static_cast<int>(random() % 10001));
        // Sorting keeps the positions in order. Every fourth round then repeats the first position
        // to make a hard edge.
        std::sort(positions.begin(), positions.end());
        if (round % 4 == 0)
            positions[1] = positions[0]; // a hard edge
        std::vector<GradientStop> stops;
        for (int k = 0; k < count; ++k)
            stops.push_back({Color(random() & 0xFFFFFF), positions[k],
                             random() % 2 ? 255 : static_cast<int>(random() % 256)});
        // Each generated list must be valid before its round trip means anything.
        ASSERT_EQ(stopsProblem(stops), std::nullopt);
        const std::string text = stopListText(stops);
        ASSERT_EQ(parseStopList(text), stops) << text;
    }
}

TEST(StopList, PositionsAsPercentages) {
    // Hundredths are shown as a percentage without trailing zeros (50 gives 0.5%). Negative values
    // are written too, as used in the out-of-range messages.
    EXPECT_EQ(positionText(0), "0%");
    EXPECT_EQ(positionText(10000), "100%");
    EXPECT_EQ(positionText(3333), "33.33%");
    EXPECT_EQ(positionText(50), "0.5%");
    EXPECT_EQ(positionText(-1), "-0.01%");
}

TEST(Gradient, StopsProblemNamesTheStopAtFault) {
    EXPECT_EQ(stopsProblem(threeStops(Red, Orange, Blue)), std::nullopt);
    // Seventeen default stops report only the count, not any problem of the stops themselves.
    EXPECT_EQ(stopsProblem(std::vector<GradientStop>(17)), "a gradient has 2 to 16 stops, not 17");
    EXPECT_EQ(stopsProblem(std::vector<GradientStop>{{Red, 0}, {NoColor, 10}}),
              "stop 2 has no colour of red, green and blue");
    EXPECT_EQ(stopsProblem(std::vector<GradientStop>{{Red, 0}, {Blue, 10001}}),
              "stop 2 lies at 100.01%, outside 0% to 100%");
    EXPECT_EQ(stopsProblem(std::vector<GradientStop>{{Red, 0, 256}, {Blue, 10}}),
              "stop 1 has the opacity 256, outside 0 to 255");
    // Equal positions are allowed as a hard edge; only a position below its predecessor, 4999
    // after 5000, is refused.
    EXPECT_EQ(stopsProblem(std::vector<GradientStop>{{Red, 0}, {Blue, 5000}, {Red, 4999}}),
              "stop 3 at 49.99% lies before stop 2 at 50%; stops go from left to right");
}

TEST(Gradient, PlainThreeStopsAreThreeOpaqueStopsAtTheSidesAndTheMiddle) {
    EXPECT_TRUE(isPlainThreeStops(threeStops(Red, Orange, Blue)));
    std::vector<GradientStop> stops = threeStops(Red, Orange, Blue);
    // Moving the middle by a hundredth of a percent is enough to make the stops not plain.
    stops[1].position = 5001;
    EXPECT_FALSE(isPlainThreeStops(stops));
    stops = threeStops(Red, Orange, Blue);
    stops[2].alpha = 254;
    EXPECT_FALSE(isPlainThreeStops(stops));
    stops.pop_back();
    EXPECT_FALSE(isPlainThreeStops(stops));
}

TEST(Gradient, ColorOverABackgroundMixesByOpacity) {
    EXPECT_EQ(colorOver(Red, 255, Blue), Red);
    EXPECT_EQ(colorOver(Red, 0, Blue), Blue);
    // 255 x 128 / 255 = 128; 255 x 127 / 255 = 127.
    EXPECT_EQ(colorOver(Red, 128, Blue), makeColor(128, 0, 127));
    // Each channel is 255 × 1 / 255 = 1, so white at opacity 1 over black gives 0x010101.
    EXPECT_EQ(colorOver(0xFFFFFF, 1, 0), 0x010101);
}

} // namespace
} // namespace tintlace
