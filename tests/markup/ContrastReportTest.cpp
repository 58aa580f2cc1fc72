#include "MarkupFixture.h"

#include "markup/ContrastReport.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

using namespace testing_support;

TEST(ContrastReport, ListsExactlyTheVisibleCharactersBelowThreeToOne) {
    // Dark to light on black: #000000 1.00, #202020 1.28, blank, #585858 2.95 (under),
    // #5a5a5a 3.04 (just over), white 21.
    const CharTable table = tableOf({{"a", 0x000000, 6, 32},
                                     {"b", 0x202020, 6, 32},
                                     {" ", 0x000000, 6, 32},
                                     {std::string("あ"), 0x585858, 6, 32},
                                     {"d", 0x5A5A5A, 6, 32},
                                     {"e", 0xFFFFFF, 6, 32}});
    EXPECT_EQ(buildContrastReport(table, 0x000000), "0\ta\t#000000\t1.00\n"
                                                    "1\tb\t#202020\t1.28\n"
                                                    "3\tあ\t#585858\t2.95\n");
    EXPECT_EQ(buildContrastReport(tableOf({{"e", 0xFFFFFF, 6, 32}}), 0),
              "every character reaches 3:1 against #000000\n")
        << "all pass: one line says so, never an empty report";
    // On a white background the same light characters fail instead.
    EXPECT_EQ(lowContrastChars(table, 0xFFFFFF).size(), 1u);
}

TEST(ContrastReport, ColourEmojiKeepTheirOwnColoursAndAreNotListed) {
    // White on white: the letter is unreadable, the emoji (plain, with a skin tone, a flag, a
    // heart asked to be an emoji) are drawn in their own colours; the plain heart is a glyph.
    const CharTable table = tableOf({{"a", 0xFFFFFF, 6, 32},
                                     {"\U0001F600", 0xFFFFFF, 6, 32},
                                     {"\U0001F44D\U0001F3FD", 0xFFFFFF, 6, 32},
                                     {"\U0001F1EF\U0001F1F5", 0xFFFFFF, 6, 32},
                                     {"\u2764\uFE0F", 0xFFFFFF, 6, 32},
                                     {"\u2764", 0xFFFFFF, 6, 32}});
    EXPECT_EQ(buildContrastReport(table, 0xFFFFFF), "0\ta\t#ffffff\t1.00\n"
                                                    "5\t\u2764\t#ffffff\t1.00\n");
}

TEST(ContrastReport, RatioIsCutNotRoundedUpToThePass) {
    // #595959 on black is 2.9980 (rounded, 3.00): it fails and must not read as a pass.
    const std::string report = buildContrastReport(tableOf({{"x", 0x595959, 6, 32}}), 0);
    EXPECT_EQ(report.substr(report.rfind('\t') + 1), "2.99\n");
}

} // namespace
} // namespace tintlace
