/*
 * Checks the text that buildStyleSpans writes for a table: one span per character, never merged
 * into runs, each carrying its colour and, when sizes vary, its own size, all inside an outer span
 * that holds the font, the common size, italic and bold when any of them applies. The option
 * matrix runs a single three-character table through one option change at a time and compares the
 * whole text. cssSizeText is checked alone, because every size in these expectations comes from
 * it.
 */
#include "markup/StyleSpans.h"

#include "MarkupFixture.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

using namespace testing_support;

CharTable firstStartTable() {
    return tableOf({{"A", kRed, 6, 32}, {" ", 0x00FF00, 6, 32}, {"B", kBlue, 6, 32}});
}

TEST(StyleSpans, FirstStartOptions) {
    // The blank's own colour is never written, so its span keeps an empty style attribute. The
    // common size, 32, is the first character's, and it shows as 42px on the outer span.
    EXPECT_EQ(buildStyleSpans(firstStartTable(), MarkupOptions{}),
              "<span style=\"font-size:42px\"><span style=\"color:#ff0000\">A</span>"
              "<span style=\"\">&nbsp;</span><span style=\"color:#0000ff\">B</span></span>"
              "<BR>\r\n");
}

TEST(StyleSpans, LinePerCharacterWithCommentPointsItalicBoldFace) {
    MarkupOptions o;
    o.editText = "A B";
    o.linePerChar = true;
    o.comment = true;
    o.usePoints = true;
    o.italic = true;
    o.bold = true;
    o.lowerCase = false;
    o.fontChosen = true;
    o.fontEntry = "* Arial";
    o.noStyle = false;
    // With lowerCase off, tags and attribute names are upper case, and so are the hex digits of
    // colours. The comment line comes first and holds editText as typed. Sizes are in points and
    // stay on each span because noStyle is off. The final break is written <BR> in both cases.
    EXPECT_EQ(buildStyleSpans(redBlankBlue(), o),
              "<!--A B-->\r\n"
              "<SPAN STYLE=\"font-family:Arial; font-style:italic;  font-weight:bold\">\r\n"
              "     <SPAN STYLE=\"color:#FF0000; font-size:32pt\">A</SPAN\r\n"
              "    ><SPAN STYLE=\"font-size:28pt\">&nbsp;</SPAN\r\n"
              "    ><SPAN STYLE=\"color:#0000FF; font-size:28pt\">B</SPAN\r\n"
              "    >\r\n"
              "</SPAN>\r\n"
              "<BR>\r\n");
}

class SpanOptionMatrix : public testing::TestWithParam<OptionCase> {};

TEST_P(SpanOptionMatrix, WritesExactText) {
    EXPECT_EQ(buildStyleSpans(redBlankBlue(), GetParam().options), GetParam().expected);
}

// Every case starts from redBlankBlue: style-sheet sizes 32, 28 and 28 give 42px, 37px and 37px.
// Without an outer span, each character's span carries its own size.
const OptionCase kSpanCases[] = {
    // No font, varying style, neither bold nor italic: no outer SPAN; the blank holds only its
    // size, without a separator.
    {"NoOuter", with([](MarkupOptions& o) { o.noStyle = false; }),
     "<span style=\"color:#ff0000; font-size:42px\">A</span>"
     "<span style=\"font-size:37px\">&nbsp;</span>"
     "<span style=\"color:#0000ff; font-size:37px\">B</span><BR>\r\n"},
    {"NoOuterUpperNoBreak",
     with([](MarkupOptions& o) { o.noStyle = false, o.lowerCase = false, o.finalBreak = false; }),
     "<SPAN STYLE=\"color:#FF0000; font-size:42px\">A</SPAN>"
     "<SPAN STYLE=\"font-size:37px\">&nbsp;</SPAN>"
     "<SPAN STYLE=\"color:#0000FF; font-size:37px\">B</SPAN>\r\n"},
    // The HTML tab's no-quotes option changes nothing here.
    {"NoQuotesIgnored", with([](MarkupOptions& o) { o.noQuotes = true; }),
     "<span style=\"font-size:42px\"><span style=\"color:#ff0000\">A</span>"
     "<span style=\"\">&nbsp;</span><span style=\"color:#0000ff\">B</span></span><BR>\r\n"},
    // Bold alone makes an outer SPAN whose value starts with a blank.
    {"BoldOnly", with([](MarkupOptions& o) { o.noStyle = false, o.bold = true; }),
     "<span style=\" font-weight:bold\"><span style=\"color:#ff0000; font-size:42px\">A</span>"
     "<span style=\"font-size:37px\">&nbsp;</span>"
     "<span style=\"color:#0000ff; font-size:37px\">B</span></span><BR>\r\n"},
    {"ItalicOnly", with([](MarkupOptions& o) { o.noStyle = false, o.italic = true; }),
     "<span style=\"font-style:italic\"><span style=\"color:#ff0000; font-size:42px\">A</span>"
     "<span style=\"font-size:37px\">&nbsp;</span>"
     "<span style=\"color:#0000ff; font-size:37px\">B</span></span><BR>\r\n"},
    // Declarations keep their case under lower case; the common size is the first one's.
    {"AllDeclarationsLower", with([](MarkupOptions& o) {
         // The character before the family and the blank after it are dropped, leaving
         // "Sans-Serif".
         o.fontChosen = true, o.fontEntry = "@ Sans-Serif", o.italic = true, o.bold = true;
         o.usePoints = true;
     }),
     "<span style=\"font-family:Sans-Serif; font-size:32pt; font-style:italic;  "
     "font-weight:bold\"><span style=\"color:#ff0000\">A</span><span style=\"\">&nbsp;</span>"
     "<span style=\"color:#0000ff\">B</span></span><BR>\r\n"},
    {"LinePerCharNoOuter", with([](MarkupOptions& o) { o.noStyle = false, o.linePerChar = true; }),
     " <span style=\"color:#ff0000; font-size:42px\">A</span\r\n"
     "><span style=\"font-size:37px\">&nbsp;</span\r\n"
     "><span style=\"color:#0000ff; font-size:37px\">B</span\r\n"
     ">\r\n"
     "<BR>\r\n"},
    {"LinePerCharWithOuterNoBreak",
     with([](MarkupOptions& o) { o.linePerChar = true, o.finalBreak = false; }),
     "<span style=\"font-size:42px\">\r\n"
     "     <span style=\"color:#ff0000\">A</span\r\n"
     "    ><span style=\"\">&nbsp;</span\r\n"
     "    ><span style=\"color:#0000ff\">B</span\r\n"
     "    >\r\n"
     "</span>\r\n"
     "\r\n"},
    {"CommentNotLowered", with([](MarkupOptions& o) { o.comment = true, o.editText = "Ab"; }),
     "<!--Ab-->\r\n<span style=\"font-size:42px\"><span style=\"color:#ff0000\">A</span>"
     "<span style=\"\">&nbsp;</span><span style=\"color:#0000ff\">B</span></span><BR>\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Options, SpanOptionMatrix, testing::ValuesIn(kSpanCases),
                         [](const auto& info) { return info.param.name; });

TEST(StyleSpans, SizeTextCutsPixels) {
    struct Row {
        int points;
        bool usePoints;
        const char* text;
    };
    // Pixels are cut rather than rounded: 8pt gives 10px, not 11, and 32pt gives 42px. 12pt and
    // 36pt, whose four-thirds are whole numbers, come out as 15px and 47px. With usePoints set,
    // the number is written as it stands with "pt".
    const Row rows[] = {{8, false, "10px"},  {12, false, "15px"}, {32, false, "42px"},
                        {36, false, "47px"}, {7, false, "9px"},   {28, true, "28pt"},
                        {7, true, "7pt"}};
    for (const Row& row : rows)
        EXPECT_EQ(cssSizeText(row.points, row.usePoints), row.text) << row.points;
}

// The family list goes in unquoted, blank and all.
TEST(StyleSpans, FamilyWithBlankUnquoted) {
    MarkupOptions o;
    o.fontChosen = true;
    o.fontEntry = std::string("* ＭＳ Ｐゴシック");
    o.finalBreak = false;
    // The expected family list is the chosen face followed by ",Osaka", with no quotes, and then
    // the common size.
    EXPECT_EQ(buildStyleSpans(tableOf({{"x", kRed, 6, 32}}), o),
              "<span style=\"font-family:" + std::string("ＭＳ Ｐゴシック,Osaka") +
                  "; font-size:42px\"><span style=\"color:#ff0000\">x</span></span>\r\n");
}

TEST(StyleSpans, BlanksMarkupCharactersAndDoubleByteUnderLowerCase) {
    const CharTable t = tableOf({{std::string("　"), kRed, 1, 12},
                                 {"<", kRed, 1, 12},
                                 {"&", kRed, 1, 12},
                                 {std::string("ア"), 0xABCDEF, 1, 12}});
    MarkupOptions o;
    o.noStyle = false;
    o.finalBreak = false;
    // The full-width blank keeps its size but loses its colour. "<" and "&" appear in the expected
    // text as they stand. Colour 0xABCDEF is written #efcdab, so the low byte goes out first. Size
    // 12 gives 15px.
    EXPECT_EQ(buildStyleSpans(t, o), "<span style=\"font-size:15px\">" + std::string("　") +
                                         "</span>" +
                                         "<span style=\"color:#ff0000; font-size:15px\"><</span>" +
                                         "<span style=\"color:#ff0000; font-size:15px\">&</span>" +
                                         "<span style=\"color:#efcdab; font-size:15px\">" +
                                         std::string("ア") + "</span>\r\n");
}

// An empty text leaves the table's old first size in place; the outer SPAN still uses it.
TEST(StyleSpans, EmptyTextUsesTheFirstSizeLeftInTheTable) {
    CharTable t = tableOf({{"A", kRed, 6, 20}});
    t.count = 0;
    // Size 20 from the table's first slot gives 26px, even though count is zero and no character
    // is written.
    EXPECT_EQ(buildStyleSpans(t, MarkupOptions{}),
              "<span style=\"font-size:26px\"></span><BR>\r\n");
}

} // namespace
} // namespace tintlace
