/*
 * Checks that buildCharTable splits the text, colours each character by the pattern and fills both
 * size arrays, that an empty text leaves earlier values in place, and that a long text is cut at
 * the table's capacity.
 */
#include "engine/BuildCharTable.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

constexpr Color Red = makeColor(255, 0, 0);
constexpr Color Green = makeColor(0, 255, 0);
constexpr Color Blue = makeColor(0, 0, 255);

TEST(BuildCharTable, FillsCharsColoursAndSizes) {
    CharTable table;
    buildCharTable(table, "A B", PatternKind::ThreeColorNeon, StyleKind::Small, 6, 5,
                   threeStops(Red, Green, Blue), ColorSpace::Srgb);
    // Slots are numbered from 1, and the blank counts as a character.
    ASSERT_EQ(table.count, 3);
    EXPECT_EQ(table.chars[2], " ");
    // Three-colour neon gives the blank the colour of the next character, so slots 2 and 3 are
    // both Green.
    EXPECT_EQ(table.colors[1], Red);
    EXPECT_EQ(table.colors[2], Green);
    EXPECT_EQ(table.colors[3], Green);
    EXPECT_EQ(table.htmlSizes[1], 4); // Small over three: 4 3 1 / 25 18 12
    EXPECT_EQ(table.htmlSizes[3], 1);
    EXPECT_EQ(table.cssSizes[1], 25);
    EXPECT_EQ(table.cssSizes[3], 12);
}

// An empty text sets count to 0 and keeps the old colours and sizes: the style-sheet output
// still reads the first size.
TEST(BuildCharTable, EmptyTextKeepsEarlierColoursAndSizes) {
    CharTable table;
    buildCharTable(table, "AB", PatternKind::Gradation, StyleKind::NoStyle, 6, 5,
                   threeStops(Red, Green, Blue), ColorSpace::Srgb);
    buildCharTable(table, "", PatternKind::Impact, StyleKind::Impact, 2, 1,
                   threeStops(Blue, Blue, Blue), ColorSpace::Srgb);
    EXPECT_EQ(table.count, 0);
    EXPECT_EQ(table.colors[1], Green);
    // These are the values from the first, NoStyle build, not from the Impact style passed second.
    EXPECT_EQ(table.htmlSizes[1], 6);
    EXPECT_EQ(table.cssSizes[1], 32);
}

TEST(BuildCharTable, LongTextFillsAtMostTheCapacity) {
    CharTable table;
    buildCharTable(table, std::string(1000, '*'), PatternKind::Gradation, StyleKind::Top, 7, 6,
                   threeStops(Red, Green, Blue), ColorSpace::Srgb);
    EXPECT_EQ(table.count, CharTable::Capacity);
    EXPECT_EQ(table.colors[256], Green); // the centre of 511
    // With the Top style, the first and the last filled slot get the same CSS size.
    EXPECT_EQ(table.cssSizes[1], 12);
    EXPECT_EQ(table.cssSizes[CharTable::Capacity], 12);
}

} // namespace
} // namespace tintlace
