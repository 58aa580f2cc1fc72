/*
 * Checks the output helpers of a design: the face that previews a font list entry, fittedText,
 * which cuts text to 255 units on a character boundary and drops what is not text, settledDesign's
 * stored empty-text size and automatic stop mode, and the frame lines of animated markup. Each
 * test builds a Design, settles or renders it, and compares the result with exact strings or with
 * other outputs of the same design.
 */
#include "design/DesignOutputs.h"
#include "design/MarkupFormats.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tintlace {
namespace {

// The no-font entry gives the default gothic, entries marked "@ " give a named face for a generic
// family, and entries marked "* " give the name after the marker.
TEST(PreviewFaceName, NoFontEntryDrawsWithTheDefaultGothic) {
    struct Case {
        const char* entry; // UTF-8
        const char* face;  // UTF-8
    };
    for (const Case& c : {Case{"（種類を指定しない）", "ＭＳ Ｐゴシック"},
                          Case{"@ Serif", "MS Serif"}, Case{"@ Cursive", "Lucida Handwriting"},
                          Case{"* Arial", "Arial"}, Case{"* ＭＳ Ｐ明朝", "ＭＳ Ｐ明朝"}})
        EXPECT_EQ(previewFaceName(c.entry), c.face) << c.entry;
}

// Units are counted in code page 932: 255 ASCII bytes fit, but 254 plus a two-byte kana would make
// 256, so the kana is dropped. 127 emoji fit and 128 do not, so each counts as two units.
TEST(FittedText, CutsOnACharacterBoundaryAndDropsWhatIsNotText) {
    const std::string kana = "あ"; // two bytes in code page 932
    std::string emoji127, emoji128;
    for (int i = 0; i < 127; ++i)
        emoji127 += "\U0001F600";
    emoji128 = emoji127 + "\U0001F600";
    struct Case {
        const char* name;
        std::string in, out;
    };
    // The control-character input is built with an explicit length of 13 so that the embedded NUL
    // stays in the string.
    const Case cases[] = {
        {"short text unchanged", "abc", "abc"},
        {"255 units kept", std::string(255, 'a'), std::string(255, 'a')},
        {"256 units cut", std::string(256, 'a'), std::string(255, 'a')},
        {"a double-byte character across the limit is left out", std::string(254, 'a') + kana,
         std::string(254, 'a')},
        {"127 emoji fit, the 128th is cut", emoji128, emoji127},
        {"a truncated UTF-8 sequence is dropped", "ab\xE3\x81", "ab"},
        {"a byte that is not UTF-8 is dropped",
         "a\xA0"
         "b",
         "ab"},
        {"control characters are dropped", std::string("a\0b\tc\nd\x1b[0me\x7f", 13), "abcd[0me"},
        // CSI, OSC and ST: a terminal would turn on inverse video and set its title.
        {"C1 controls are dropped",
         "ab\xC2\x9B"
         "7mcd\xC2\x9D"
         "0;pwned\xC2\x9C"
         "ef",
         "ab7mcd0;pwnedef"},
        {"noncharacters are dropped", "a\uFDD0b\uFDEFc\uFFFEd\uFFFFe\U0001FFFEf\U0010FFFFg",
         "abcdefg"},
        {"their neighbours are kept", "\u00A0\uFDCF\uFDF0\uFFFD\U0001FFFD",
         "\u00A0\uFDCF\uFDF0\uFFFD\U0001FFFD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fittedText(c.in), c.out) << c.name;
}

// An empty text's style-sheet markups carry the size the last non-empty text gave its first
// character; the design holds that, so the outputs need nothing but the design.
TEST(SettledDesign, AnEmptyTextReadsWhatTheLastNonEmptyTextLeft) {
    // A default Design is already settled, so settling it changes nothing.
    EXPECT_EQ(settledDesign(Design{}), Design{}) << "the first start is settled as it is";

    Design design;
    design.style = StyleKind::Small;
    design.text = "Hello"; // Small gives its first character 28 points of 32..12
    design = settledDesign(design);
    EXPECT_EQ(design.emptyTextCssSize, 28);

    // With the text emptied, the smaller size and NoStyle do not count; settledDesign keeps the 28
    // that "Hello" left.
    design.text = "";
    design.style = StyleKind::NoStyle;
    design.size = 2;
    design = settledDesign(design);
    EXPECT_EQ(design.emptyTextCssSize, 28) << "an empty text keeps what the last one left";
    EXPECT_EQ(buildMarkup(MarkupFormat::StyleSheet, design),
              "<span style=\"font-size:37px\"></span><BR>\r\n"); // 28 x 1.33 cut
    // The Web format reads the same stored size.
    EXPECT_NE(buildMarkup(MarkupFormat::Web, design).find("font-size:37px"), std::string::npos);

    design.text = "x";
    EXPECT_EQ(settledDesign(design).emptyTextCssSize, 16) << "size 2 gives 2 x 4 + 8";
}

// With RightFollowsLeft, the settled design copies Left into Right, and every format gives the
// same markup for the unsettled design, so each output applies the mode itself.
TEST(SettledDesign, AppliesTheAutomaticStopMode) {
    Design design;
    design.autoMode = AutoStopMode::RightFollowsLeft;
    const Design settled = settledDesign(design);
    EXPECT_EQ(stopColor(settled.stops, Stop::Right), stopColor(design.stops, Stop::Left));
    for (const MarkupFormatInfo& format : markupFormats())
        EXPECT_EQ(buildMarkup(format.format, design), buildMarkup(format.format, settled))
            << format.option << ": the outputs apply the mode themselves";
}

// With five frames, the lines hold five line feeds, one for each frame. The first line is the
// still markup, given a line feed if it has none, and the text that follows it must differ.
TEST(FrameLines, OneLineAFrameTheFirstTheStillMarkup) {
    Design design;
    design.animation = {true, 5, 80};
    for (MarkupFormat format :
         {MarkupFormat::MiniMessage, MarkupFormat::BBCode, MarkupFormat::Ansi}) {
        SCOPED_TRACE(markupFormatInfo(format).option);
        EXPECT_TRUE(animatesAsLines(format));
        const std::string lines = buildFrameLines(format, design);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 5);
        std::string first = buildMarkup(format, design);
        if (first.back() != '\n')
            first += '\n';
        EXPECT_EQ(lines.substr(0, first.size()), first);
        EXPECT_NE(lines.substr(first.size(), first.size()), first) << "the colours move";
    }
    EXPECT_FALSE(animatesAsLines(MarkupFormat::Web));
}

} // namespace
} // namespace tintlace
