/*
 * Checks how an export gets its file name and its copy box. exportBaseName turns the text into a
 * short lower-case base name, or the fixed name "t-lace". freeFileName numbers a name until the
 * callback reports it untaken. clipToImage and isEmptyBox trim a text box to the preview image and
 * test what is left.
 */
#include "image/ExportName.h"
#include "image/Rect.h"
#include "image/TextImage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tintlace {
namespace {

// name also becomes the test's suffix, through the lambda at the end of the instantiation.
struct NameCase {
    const char* name;
    const char* text; // UTF-8
    const char* base; // UTF-8
};

class ExportBaseNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ExportBaseNameTest, FirstWordInLowerCase) {
    EXPECT_EQ(exportBaseName(GetParam().text), GetParam().base);
}

// The rules these cases show: leading blanks, dots and control characters are skipped, and only
// the first word counts. That word is cut to eight bytes, dropping a character split by the cut. A
// forbidden character within those bytes, or nothing left, gives "t-lace". Only single-byte
// letters are lowered. Text beyond the code page is counted by grapheme in half-width units, with
// unsafe characters left out instead of forcing the fixed name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportBaseNameTest,
    ::testing::Values(NameCase{"StartText", "Hello World Wide Web ! (^-^)/", "hello"},
                      NameCase{"SlashInFirstWord", "(^-^)/", "t-lace"},
                      NameCase{"LeadingBlanksAndCutToEightBytes", "  ABCDEFGHIJ", "abcdefgh"},
                      NameCase{"ColonBeforeBlank", "12:30 Sale", "t-lace"},
                      NameCase{"ColonAfterBlankDoesNotMatter", "Sale 12:30", "sale"},
                      NameCase{"FourDoubleByteCharacters", "こんにちは", "こんにち"},
                      NameCase{"TrailByteEqualToBackslash", "表示テスト", "t-lace"},
                      NameCase{"TrailByteBackslashKatakana", "ソフト", "t-lace"},
                      // Never empty and never a hidden file.
                      NameCase{"Empty", "", "t-lace"}, NameCase{"OnlyBlanks", "   ", "t-lace"},
                      NameCase{"LeadingDotIsSkipped", ".NET Core", "net"},
                      NameCase{"DotsAndBlanksAreSkippedTogether", " . .. x", "x"},
                      NameCase{"OnlyDots", "...", "t-lace"},
                      NameCase{"DotInsideIsKept", "a.b", "a.b"},
                      NameCase{"LeadingControlCharacters", "\t\r\x01Tab", "tab"},
                      NameCase{"FullWidthBlankIsKept", "　ab", "　ab"},
                      NameCase{"ForbiddenInEighthByte", "ABCDEFG;", "t-lace"},
                      NameCase{"ForbiddenInNinthByte", "ABCDEFGH;", "abcdefgh"},
                      NameCase{"HalfCharacterInEighthByteIsDropped", "ABCDEFGあ", "abcdefg"},
                      NameCase{"TrailBytesAreNotLowered", "ABアイ", "abアイ"},
                      NameCase{"FullWidthLettersStay", "ＡＢ", "ＡＢ"},
                      // Texts beyond the code page: graphemes within 8 half-width units.
                      NameCase{"EuroTakesTwoUnits", "€uro price", "€uro pr"},
                      NameCase{"UnsafeCharactersLeftOut", "😀/😀:x", "😀😀x"},
                      NameCase{"LeadingDotsAndBlanksLeftOut", " ..¥x", "¥x"},
                      NameCase{"EmojiNotCut", "ab😀😀😀😀", "ab😀😀😀"},
                      NameCase{"NothingLeft", "|\u0301", "t-lace"}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbering starts at (2), and a name is free when taken returns false. Here "hello (2).png" is
// taken, so the result is (3), while a free plain name gets no number.
TEST(FreeFileName, TakesTheNextFreeNumber) {
    const std::set<std::string> existing = {"hello.png", "hello (2).png", "x.bmp"};
    const auto taken = [&](const std::string& name) { return existing.count(name) > 0; };
    EXPECT_EQ(freeFileName("hello", "png", taken), "hello (3).png");
    EXPECT_EQ(freeFileName("hello", "bmp", taken), "hello.bmp");
    EXPECT_EQ(freeFileName("x", "bmp", taken), "x (2).bmp");
    EXPECT_EQ(freeFileName("new", "png", taken), "new.png");
}

TEST(ExportBaseName, EveryForbiddenCharacterGivesTheFixedName) {
    // Each of these eight characters, placed inside the first word, forces the fixed name.
    for (char c : std::string("/\\*?,:;\"")) {
        std::string text = std::string("ab") + c + "cd";
        EXPECT_EQ(exportBaseName(text), "t-lace") << text;
    }
    // Angle brackets and the bar are not in that set, so the text passes through unchanged.
    EXPECT_EQ(exportBaseName("ab<c|d>"), "ab<c|d>"); // left for the file system to refuse
}

// Rect lists left, top, right, bottom; the WholeImage case shows the preview image is 800 by 65.
TEST(ExportBox, ClipKeepsTheCopyInsideTheImage) {
    struct Case {
        const char* name;
        Rect box;
        Rect clipped;
        bool empty;
    };
    for (const Case& c : {
             Case{"InsideStaysAsItIs", {4, 16, 47, 53}, {4, 16, 47, 53}, false},
             Case{"BelowRow65IsCut", {5, 0, 86, 68}, {5, 0, 86, 65}, false},
             Case{"WholeImage", {-2, -3, 900, 70}, {0, 0, 800, 65}, false},
             Case{"EmptyTextBox", {5, 45, 11, 0}, {5, 45, 11, 0}, true},
             Case{"EntirelyBelowTheImage", {5, 70, 20, 90}, {5, 70, 20, 65}, true},
             Case{"NoWidth", {10, 5, 10, 20}, {10, 5, 10, 20}, true},
         }) {
        // Clipping moves only edges that lie outside the image. So a box whose top (70) ends up
        // below its clipped bottom (65), whose bottom (0) is above its top (45), or whose right
        // equals its left is kept as it is and reported empty.
        Rect clipped = clipToImage(c.box, PreviewImageWidth, PreviewImageHeight);
        EXPECT_EQ(clipped, c.clipped) << c.name;
        EXPECT_EQ(isEmptyBox(clipped), c.empty) << c.name;
    }
}

} // namespace
} // namespace tintlace
