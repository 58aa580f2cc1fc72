// The markups that colour runs: web HTML, BBCode, MiniMessage and ANSI text, with the expected
// text written out by hand.
#include "MarkupFixture.h"
#include "MarkupReaders.h"

#include "markup/AnsiText.h"
#include "markup/BBCode.h"
#include "markup/ColorRuns.h"
#include "markup/MiniMessage.h"
#include "markup/WebMarkup.h"
#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

using namespace testing_support;

constexpr Color kGreen = 0x00FF00;

// "AAB B": A and A red (HTML size 6, css 32), B green twice around a blank, sizes as given.
CharTable mergeable(int secondBSize = 28) {
    // The blank is blue, yet in every expected run it takes the colour of the B before it.
    return tableOf({{"A", kRed, 6, 32},
                    {"A", kRed, 6, 32},
                    {"B", kGreen, 5, 28},
                    {" ", kBlue, 5, 28},
                    {"B", kGreen, 5, secondBSize}});
}

TEST(ColorRuns, MergeByColourAndSizeWithBlanksJoiningTheirRun) {
    struct Case {
        const char* name;
        CharTable table;
        bool bySize;
        std::vector<std::pair<std::string, int>> runs; // text, size
    };
    // In the third case, B (28), blank (28) and B (40) split as "B " and "B": the blank joins the
    // run before it, and the size change starts a new run even though the colour is the same.
    const Case cases[] = {
        {"colour only", mergeable(40), false, {{"AA", 0}, {"B B", 0}}},
        {"colour and size", mergeable(28), true, {{"AA", 32}, {"B B", 28}}},
        {"a size change splits a colour", mergeable(40), true, {{"AA", 32}, {"B ", 28}, {"B", 40}}},
        {"leading blanks take the next colour",
         tableOf({{" ", 0, 6, 32}, {"x", kRed, 6, 32}}),
         false,
         {{" x", 0}}},
        {"a blank between colours stays with the first",
         redBlankBlue(),
         false,
         {{"A ", 0}, {"B", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Passing the style-sheet sizes makes size part of what splits runs and fills
        // ColorRun::size. With nullptr, colour alone splits runs and size stays 0.
        const std::vector<ColorRun> runs =
            colorRuns(c.table, c.bySize ? &c.table.cssSizes : nullptr);
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first);
            EXPECT_EQ(runs[i].size, c.runs[i].second);
        }
    }
    EXPECT_FALSE(colorRuns(tableOf({{" ", kRed, 1, 1}}), nullptr).front().color)
        << "a run of blanks has no colour";
}

// The plain text sits in a span clipped to one pixel, while the coloured copy is marked
// aria-hidden. A screen reader therefore reads the text once, without a span for each run.
const std::string hidden = "<span style=\"position:absolute;width:1px;height:1px;overflow:hidden;"
                           "clip-path:inset(50%);white-space:nowrap\">";

// By default one font-size goes on the wrapper, 42px from the first character's size 32. Blanks
// inside runs become &nbsp;, and a <br> ends the line.
TEST(WebMarkup, Cases) {
    const std::vector<OptionCase> cases = {
        {"defaults: common size on the wrapper, runs merged, blanks as nbsp", MarkupOptions{},
         "<span style=\"font-size:42px\">" + hidden +
             "AAB B</span><span aria-hidden=\"true\"><span style=\"color:#ff0000\">AA</span>"
             "<span style=\"color:#00ff00\">B&nbsp;B</span></span></span><br>\r\n"},
        {"sizes vary: each run carries its size in pt", with([](MarkupOptions& o) {
             // With noStyle off, each run carries its own size. usePoints writes it as 32pt and
             // 28pt, and finalBreak off drops the <br> but keeps the CRLF.
             o.noStyle = false;
             o.usePoints = true;
             o.finalBreak = false;
         }),
         "<span>" + hidden +
             "AAB B</span><span aria-hidden=\"true\"><span style=\"color:#ff0000;font-size:32pt\">"
             "AA</span><span "
             "style=\"color:#00ff00;font-size:28pt\">B&nbsp;B</span></span></span>\r\n"},
        {"font, bold and italic on the wrapper", with([](MarkupOptions& o) {
             // The prefix character and blank of "* Arial" are dropped from the family.
             o.fontChosen = true;
             o.fontEntry = "* Arial";
             o.bold = true;
             o.italic = true;
         }),
         "<span style=\"font-family:Arial;font-weight:bold;font-style:italic;font-size:42px\">" +
             hidden +
             "AAB B</span><span aria-hidden=\"true\"><span style=\"color:#ff0000\">AA</span>"
             "<span style=\"color:#00ff00\">B&nbsp;B</span></span></span><br>\r\n"},
        {"a line per run breaks inside the closing tags",
         with([](MarkupOptions& o) { o.linePerChar = true; }),
         "<span style=\"font-size:42px\">" + hidden +
             "AAB B</span><span aria-hidden=\"true\">\r\n     <span style=\"color:#ff0000\">AA"
             "</span\r\n    ><span style=\"color:#00ff00\">B&nbsp;B</span\r\n    >\r\n"
             "</span></span><br>\r\n"},
    };
    for (const OptionCase& c : cases)
        EXPECT_EQ(buildWebMarkup(mergeable(), c.options), c.expected) << c.name;

    // The three HTML-special characters become entities, both in the hidden copy and in the
    // coloured run.
    const CharTable special =
        tableOf({{"<", kRed, 6, 32}, {"&", kRed, 6, 32}, {"\"", kRed, 6, 32}});
    EXPECT_EQ(buildWebMarkup(special, MarkupOptions{}),
              "<span style=\"font-size:42px\">" + hidden +
                  "&lt;&amp;&quot;</span><span aria-hidden=\"true\"><span style=\"color:#ff0000\">"
                  "&lt;&amp;&quot;</span></span></span><br>\r\n");
}

TEST(ChatMarkup, BBCodeMiniMessageAndAnsi) {
    const MarkupOptions plain;
    const MarkupOptions boldItalic = with([](MarkupOptions& o) {
        o.bold = true;
        o.italic = true;
    });
    const MarkupOptions sized = with([](MarkupOptions& o) { o.noStyle = false; });

    EXPECT_EQ(buildBBCode(mergeable(), plain),
              "[color=#ff0000]AA[/color][color=#00ff00]B B[/color]");
    EXPECT_EQ(buildBBCode(mergeable(), boldItalic),
              "[b][i][color=#ff0000]AA[/color][color=#00ff00]B B[/color][/i][/b]");
    // [size] takes the HTML sizes, 6 and 5, and wraps each run's colour tag. The bold and italic
    // tags, when set, wrap the whole text instead.
    EXPECT_EQ(buildBBCode(mergeable(), sized),
              "[size=6][color=#ff0000]AA[/color][/size][size=5][color=#00ff00]B B[/color][/size]");
    // A table of blanks alone gets no colour tag at all.
    EXPECT_EQ(buildBBCode(tableOf({{" ", 0, 6, 32}}), plain), " ") << "blanks alone: no colour";

    EXPECT_EQ(buildMiniMessage(mergeable(), plain), "<#ff0000>AA<#00ff00>B B");
    EXPECT_EQ(buildMiniMessage(mergeable(), boldItalic), "<b><i><#ff0000>AA<#00ff00>B B");
    // "<" is written "\<" and "\" is written "\\", the two escapes readMiniMessage turns back into
    // text.
    EXPECT_EQ(buildMiniMessage(tableOf({{"<", kRed, 6, 32}, {"\\", kRed, 6, 32}}), plain),
              "<#ff0000>\\<\\\\")
        << "tag and escape characters are escaped";

    // Each run gets a 24-bit foreground sequence, 38;2;r;g;b, and the text ends with a reset and
    // one line feed.
    EXPECT_EQ(buildAnsiText(mergeable(), plain),
              "\x1b[38;2;255;0;0mAA\x1b[38;2;0;255;0mB B\x1b[0m\n");
    EXPECT_EQ(buildAnsiText(mergeable(), boldItalic),
              "\x1b[1m\x1b[3m\x1b[38;2;255;0;0mAA\x1b[38;2;0;255;0mB B\x1b[0m\n");
    // Even an empty table gives the reset and the line feed that readAnsi needs.
    EXPECT_EQ(buildAnsiText(CharTable{}, plain), "\x1b[0m\n");
}

// The text in one colour, a code point a character; HTML size 5, style-sheet size 28.
CharTable oneColour(std::string_view text, Color color) {
    std::vector<Cell> cells;
    // utf8SequenceAt gives the length of the sequence at pos and stores its code point in c.
    // Advancing pos by that length makes one cell per code point.
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        const std::size_t length = utf8SequenceAt(text, pos, c);
        cells.push_back({std::string(text.substr(pos, length)), color, 5, 28});
        pos += length;
    }
    return tableOf(cells);
}

// Equal stops merge the whole text into one run, where text that looks like markup used to
// be read as markup: "[b]" as a bold tag by a forum, "§a" as a code a chat parser refuses.
TEST(ChatMarkup, TextThatLooksLikeMarkupReadsBackAsTyped) {
    const Color colour = makeColor(0x33, 0x66, 0x99);
    // "[" is put in a run of its own, so "[b]" never stands whole. readBBCode meets "[" followed
    // by "[", which is not a tag name, and keeps it as text.
    EXPECT_EQ(buildBBCode(oneColour("[b]Z=", colour), MarkupOptions{}),
              "[color=#336699][[/color][color=#336699]b]Z=[/color]");
    // The tag between "§" and "a" means the byte after the two-byte "§" is "<", not a format code,
    // so readMiniMessage doesn't refuse the string.
    EXPECT_EQ(buildMiniMessage(oneColour("\u00A7aX", colour), MarkupOptions{}),
              "<#336699>\u00A7<#336699>aX");

    const MarkupOptions options[] = {
        MarkupOptions{},
        with([](MarkupOptions& o) {
            o.bold = true;
            o.italic = true;
        }),
        with([](MarkupOptions& o) { o.noStyle = false; }),
    };
    // The texts cover known tags, a tag with a value, a verbatim tag, tags in upper case, a lone
    // "[", "§" before codes in either case, "§" before other characters, MiniMessage tags with
    // escapes, and a lone backslash.
    const char* const texts[] = {"[b]Z=",
                                 "[/color]x",
                                 "a[[i]]b",
                                 "[url=https://example.org]y[/url]",
                                 "[code][b]",
                                 "[*][B]x[/B]",
                                 "x[",
                                 "\u00A7aX",
                                 "x\u00A7R\u00A7k\u00A7",
                                 "\u00A7 a\u00A7\u00A7",
                                 "<red>\\<b>",
                                 "\\",
                                 "plain text"};
    for (const char* text : texts) {
        for (const MarkupOptions& o : options) {
            SCOPED_TRACE(std::string(text) + (o.bold ? " bold and italic" : "") +
                         (o.noStyle ? "" : " sized"));
            const CharTable table = oneColour(text, colour);
            // Each markup is read back the way its receiving program reads it, and the result must
            // be the typed text with no error, under all three option sets.
            const ReadBack bbcode = readBBCode(buildBBCode(table, o));
            EXPECT_EQ(bbcode.error, "");
            EXPECT_EQ(bbcode.text, text);
            const ReadBack chat = readMiniMessage(buildMiniMessage(table, o));
            EXPECT_EQ(chat.error, "");
            EXPECT_EQ(chat.text, text);
        }
    }
}

} // namespace
} // namespace tintlace
