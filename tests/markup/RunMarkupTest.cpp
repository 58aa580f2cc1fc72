// The markups that colour runs: web HTML, BBCode, MiniMessage and ANSI text, with the expected
// text written out by hand.
#include "MarkupFixture.h"

#include "markup/AnsiText.h"
#include "markup/BBCode.h"
#include "markup/ColorRuns.h"
#include "markup/MiniMessage.h"
#include "markup/WebMarkup.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

using namespace testing_support;

constexpr Color kGreen = 0x00FF00;

// "AAB B": A and A red (HTML size 6, css 32), B green twice around a blank, sizes as given.
CharTable mergeable(int secondBSize = 28) {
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
        const std::vector<ColorRun> runs =
            colorRuns(c.table, c.bySize ? &c.table.CssSizes : nullptr);
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first);
            EXPECT_EQ(runs[i].size, c.runs[i].second);
        }
    }
    EXPECT_FALSE(colorRuns(tableOf({{" ", kRed, 1, 1}}), nullptr).front().color)
        << "a run of blanks has no colour";
}

const std::string hidden = "<span style=\"position:absolute;width:1px;height:1px;overflow:hidden;"
                           "clip-path:inset(50%);white-space:nowrap\">";

TEST(WebMarkup, Cases) {
    const std::vector<OptionCase> cases = {
        {"defaults: common size on the wrapper, runs merged, blanks as nbsp", MarkupOptions{},
         "<span style=\"font-size:42px\">" + hidden +
             "AAB B</span><span aria-hidden=\"true\"><span style=\"color:#ff0000\">AA</span>"
             "<span style=\"color:#00ff00\">B&nbsp;B</span></span></span><br>\r\n"},
        {"sizes vary: each run carries its size in pt", with([](MarkupOptions& o) {
             o.noStyle = false;
             o.usePoints = true;
             o.finalBreak = false;
         }),
         "<span>" + hidden +
             "AAB B</span><span aria-hidden=\"true\"><span style=\"color:#ff0000;font-size:32pt\">"
             "AA</span><span "
             "style=\"color:#00ff00;font-size:28pt\">B&nbsp;B</span></span></span>\r\n"},
        {"font, bold and italic on the wrapper", with([](MarkupOptions& o) {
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
    EXPECT_EQ(buildBBCode(mergeable(), sized),
              "[size=6][color=#ff0000]AA[/color][/size][size=5][color=#00ff00]B B[/color][/size]");
    EXPECT_EQ(buildBBCode(tableOf({{" ", 0, 6, 32}}), plain), " ") << "blanks alone: no colour";

    EXPECT_EQ(buildMiniMessage(mergeable(), plain), "<#ff0000>AA<#00ff00>B B");
    EXPECT_EQ(buildMiniMessage(mergeable(), boldItalic), "<b><i><#ff0000>AA<#00ff00>B B");
    EXPECT_EQ(buildMiniMessage(tableOf({{"<", kRed, 6, 32}, {"\\", kRed, 6, 32}}), plain),
              "<#ff0000>\\<\\\\")
        << "tag and escape characters are escaped";

    EXPECT_EQ(buildAnsiText(mergeable(), plain),
              "\x1b[38;2;255;0;0mAA\x1b[38;2;0;255;0mB B\x1b[0m\n");
    EXPECT_EQ(buildAnsiText(mergeable(), boldItalic),
              "\x1b[1m\x1b[3m\x1b[38;2;255;0;0mAA\x1b[38;2;0;255;0mB B\x1b[0m\n");
    EXPECT_EQ(buildAnsiText(CharTable{}, plain), "\x1b[0m\n");
}

} // namespace
} // namespace tintlace
