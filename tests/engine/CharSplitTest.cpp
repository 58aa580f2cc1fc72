/*
 * Checks that splitText breaks UTF-8 text into the slots of a CharTable, one code page 932
 * character each when the whole text fits that code page and one grapheme cluster each otherwise,
 * that charCount agrees with the count it sets, and that both stop at the table's capacity.
 */
#include "engine/CharSplit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintlace {
namespace {

// Slot 0 is unused: characters sit in slots 1 to count.
std::vector<std::string> charsOf(const CharTable& t) {
    return std::vector<std::string>(t.chars.begin() + 1, t.chars.begin() + 1 + t.count);
}

struct SplitCase {
    std::string name;
    std::string text; // UTF-8
    std::vector<std::string> chars;
};

class SplitTable : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, SplitsIntoCharacters) {
    CharTable table;
    splitText(GetParam().text, table);
    EXPECT_EQ(charsOf(table), GetParam().chars);
    EXPECT_EQ(charCount(GetParam().text), table.count);
}

const SplitCase kSplitCases[] = {
    {"Empty", "", {}},
    // Texts that code page 932 holds: one code-page character each, as always.
    {"Ascii", "A B", {"A", " ", "B"}},
    {"Katakana", "テスト", {"テ", "ス", "ト"}},
    {"KanjiWhoseTrailByteIsBackslash", "表ソ!", {"表", "ソ", "!"}},
    {"HalfWidthKatakanaWithVoicedMark", "ｶﾞ", {"ｶ", "ﾞ"}},
    {"FullWidthBlankAndWaveDash", "a　～", {"a", "　", "～"}},
    // Any other text: grapheme clusters.
    {"CombiningAcute", "e\u0301t\u00e9", {"e\u0301", "t", "\u00e9"}},
    {"EmojiWithSkinTone", "A\U0001F44D\U0001F3FDZ", {"A", "\U0001F44D\U0001F3FD", "Z"}},
    {"FamilyJoinedByZwj",
     "\U0001F468\u200D\U0001F469\u200D\U0001F467!",
     {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "!"}},
    {"Flag", "\U0001F1EF\U0001F1F5x", {"\U0001F1EF\U0001F1F5", "x"}},
    {"HangulSyllablesAndJamo", "한\u1100\u1161", {"한", "\u1100\u1161"}},
    {"YenAndEuro", "¥100€", {"¥", "1", "0", "0", "€"}},
    {"WaveDashBesideCodePageText", "〜～", {"〜", "～"}},
    {"CodePageVoicedMarkInAnotherText", "ｶﾞ€", {"ｶﾞ", "€"}},
};

// The case name becomes the test name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Texts, SplitTable, testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return info.param.name; });

TEST(CharSplit, StopsAtTableCapacity) {
    CharTable table;
    splitText(std::string(600, 'x'), table);
    EXPECT_EQ(table.count, CharTable::Capacity);
    EXPECT_EQ(charCount(std::string(600, 'x')), CharTable::Capacity);
    // Slot Capacity is the last one filled, which the 1-based layout allows.
    EXPECT_EQ(table.chars[CharTable::Capacity], "x");
}

TEST(CharSplit, ShorterTextLeavesOldSlotsAbove) {
    CharTable table;
    splitText("ABC", table);
    // Only slot 1 is overwritten; the slots above the new count keep what the first split wrote.
    splitText("あ", table);
    EXPECT_EQ(table.count, 1);
    EXPECT_EQ(table.chars[1], "あ");
    EXPECT_EQ(table.chars[2], "B"); // untouched, beyond count
}

TEST(CharSplit, GraphemesAlsoStopAtTableCapacity) {
    CharTable table;
    std::string emoji;
    // Each emoji is four bytes and its own cluster, so 600 of them take the grapheme path and
    // still fill just Capacity slots.
    for (int i = 0; i < 600; ++i)
        emoji += "\U0001F600";
    splitText(emoji, table);
    EXPECT_EQ(table.count, CharTable::Capacity);
}

} // namespace
} // namespace tintlace
