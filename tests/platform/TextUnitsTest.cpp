/*
 * Checks how text is measured and cut in units. Code-page text counts its code-page bytes (日本
 * gives 4, ｱｲ gives 2); otherwise a grapheme outside the code page counts two, so ¥1 gives 2 + 1 =
 * 3. Cuts keep whole characters, and splitGraphemes' pieces rejoin to the input.
 */
#include "platform/TextUnits.h"
#include "platform/Graphemes.h"

#include <gtest/gtest.h>

#include <string>

namespace tintlace {
namespace {

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(TextUnits, CodePageBytesOrTwoPerOtherGrapheme) {
    struct Case {
        const char* name;
        std::string text;
        bool codePage;
        int units;
    };
    const Case cases[] = {
        {"ASCII", "abc", true, 3},
        {"double-byte", "日本", true, 4},
        {"half-width katakana", "ｱｲ", true, 2},
        {"yen sign is not code page", "¥1", false, 3},
        {"emoji with skin tone is one grapheme", "a\U0001F44D\U0001F3FD", false, 3},
        {"family is one grapheme", "\U0001F468\u200D\U0001F469\u200D\U0001F467", false, 2},
        {"combining mark makes the letter a non-code-page grapheme", "e\u0301あ", false, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitsCodePage(c.text), c.codePage) << c.name;
        EXPECT_EQ(textUnits(c.text), c.units) << c.name;
    }
}

TEST(TextUnits, CutsOnCharacterBoundaries) {
    // Code-page text: bytes, never half a double-byte character.
    EXPECT_EQ(cutToUnits(repeated("a", 254) + "あ", 255), repeated("a", 254));
    // 日本語 is 6 units; a cut at 5 would halve 語, so it stops at 4.
    EXPECT_EQ(cutToUnits("日本語", 5), "日本");
    // Other text: whole graphemes.
    const std::string thumbs = "\U0001F44D\U0001F3FD";
    // a takes 1 unit and each thumbs grapheme 2, so 4 units hold a plus one thumbs (3); the second
    // would make 5.
    EXPECT_EQ(cutToUnits("a" + thumbs + thumbs, 4), "a" + thumbs);
    EXPECT_EQ(cutToUnits("a" + thumbs, 2), "a");
    EXPECT_EQ(cutToUnits("x", 0), "");
    // 127 emoji fit in 255 units, 128 do not.
    EXPECT_EQ(textUnits(repeated("\U0001F600", 127)), 254);
    // 127 × 2 = 254 fits in 255; a 128th would need 256.
    EXPECT_EQ(cutToUnits(repeated("\U0001F600", 200), 255), repeated("\U0001F600", 127));
}

TEST(Graphemes, JoinBackToTheText) {
    const std::string text = "Ae\u0301\U0001F1EF\U0001F1F5\U0001F468\u200D\U0001F469 한";
    std::string joined;
    for (const std::string& g : splitGraphemes(text))
        joined += g;
    EXPECT_EQ(joined, text);
    // Six graphemes: A, e with its mark, the regional-indicator pair, the joined pair, the space
    // and 한.
    EXPECT_EQ(splitGraphemes(text).size(), 6u);
}

} // namespace
} // namespace tintlace
