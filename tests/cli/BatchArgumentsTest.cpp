// The command line: its refusals, and the values that reach the request.
#include "cli/BatchOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tintlace::testing {
namespace {

using Args = std::vector<std::string>;

TEST(BatchArguments, RefusalsAreOneLineNamingTheProblem) {
    struct Case {
        const char* name;
        Args args;
        std::string fragment;
    };
    const std::string emoji = "\xF0\x9F\x98\x80";
    const Case cases[] = {
        {"unknown option", {"--html", "--frobnicate"}, "unknown option '--frobnicate'"},
        {"size above 7", {"--html", "--size", "8"}, "--size takes a whole number from 1 to 7"},
        {"amount 0", {"--css", "--amount", "0"}, "--amount takes a whole number from 1 to 6"},
        {"size that is no number", {"--html", "--size", "6x"}, "not '6x'"},
        {"colour with a non-hex digit", {"--html", "--left", "GG0000"}, "--left takes a colour"},
        {"colour too short", {"--html", "--background", "FFF"}, "--background takes a colour"},
        {"colour too long", {"--html", "--right", "0000FF0"}, "--right takes a colour"},
        {"unknown pattern", {"--html", "--pattern", "stripes"}, "--pattern takes one of"},
        {"text that is not UTF-8", {"--html", "--text", "a\xFF"}, "--text is not valid UTF-8"},
        {"128 emoji",
         {"--html", "--text",
          [&] {
              std::string t;
              for (int i = 0; i < 128; ++i)
                  t += emoji;
              return t;
          }()},
         "--text is 256 half-width units long"},
        {"text over 255 bytes",
         {"--html", "--text", std::string(128, 'a') + std::string(64, 'b') + std::string(64, 'c')},
         "--text is 256 bytes long"},
        {"Japanese text over 255 bytes",
         {"--html", "--text",
          [] {
              std::string t;
              for (int i = 0; i < 128; ++i)
                  t += "あ";
              return t;
          }()},
         "--text is 256 bytes long"},
        {"two outputs", {"--html", "--css"}, "cannot be combined"},
        {"two automatic modes", {"--rainbow", "--html", "--auto-center"}, "only one of"},
        {"missing value", {"--html", "--text"}, "--text needs a value"},
        {"no output", {"--bold"}, "choose an output"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            parseBatchArguments(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const BatchUsageError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

// The design a command line makes from the first start, with a font list of one font.
Design designOf(const Args& args) {
    return withSettings(Design{}, parseBatchArguments(args), [](const std::string& name) {
        return name == "Serif" ? std::optional<std::string>("@ Serif") : std::nullopt;
    });
}

TEST(BatchArguments, ValuesReachTheDesign) {
    const Design d = designOf({"--css", "--text", "日本", "--left", "FF8000", "--size", "7",
                               "--style", "top", "--amount", "1", "--right-follows-left", "--font",
                               "Serif", "--no-final-br", "--no-shadow", "--scale", "3"});
    EXPECT_EQ(d.text, "日本");
    EXPECT_EQ(stopColor(d.channels, Stop::Left), makeColor(255, 128, 0))
        << "colours are given red first";
    EXPECT_EQ(d.size, 7);
    EXPECT_EQ(d.style, StyleKind::Top);
    EXPECT_EQ(d.amount, 1);
    EXPECT_EQ(d.autoMode, AutoStopMode::RightFollowsLeft);
    EXPECT_EQ(d.fontEntry, "@ Serif");
    EXPECT_FALSE(d.markup.finalBreak);
    EXPECT_FALSE(d.picture.shadow);
    EXPECT_EQ(d.picture.scale, 3);

    EXPECT_TRUE(parseBatchArguments({"--html", "--encoding", "cp932"}).cp932Output);
    EXPECT_EQ(designOf({"--text", std::string(255, 'a'), "--html"}).text.size(), 255u);
    EXPECT_EQ(designOf({"--svg", "a.svg"}).picture.format, PictureFormat::Svg);
    EXPECT_THROW(designOf({"--html", "--font", "Nowhere"}), BatchUsageError);
    EXPECT_TRUE(designOf({"--html", "--shadow", "--no-shadow", "--bold", "--bold"}).bold);
    EXPECT_FALSE(designOf({"--html", "--shadow", "--no-shadow"}).picture.shadow) << "last wins";
}

// Tabs and line breaks become blanks, as they do when such a text is pasted; any other
// control character (C1 ones, which terminals act on, too) or a noncharacter is refused rather
// than dropped.
TEST(BatchArguments, ControlCharactersInTheText) {
    EXPECT_EQ(designOf({"--html", "--text", "a\tb\r\nc\nd\re"}).text, "a b c d e");
    EXPECT_EQ(designOf({"--html", "--text", std::string(254, 'a') + "\r\n"}).text.size(), 255u)
        << "a line break is one blank";
    const std::pair<std::string, std::string> refused[] = {
        {"a\x1b[31mb", "--text holds the control character U+001B"},
        {"a\x7f", "--text holds the control character U+007F"},
        {"\x01", "--text holds the control character U+0001"},
        {"ab\xC2\x9B"
         "7mcd",
         "--text holds the control character U+009B"},
        {"a\xEF\xBF\xBE", "--text holds the noncharacter U+FFFE"},
    };
    for (const auto& [text, message] : refused) {
        try {
            parseBatchArguments({"--html", "--text", text});
            ADD_FAILURE() << "accepted";
        } catch (const BatchUsageError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

// Every row of the option table is listed in --help, with the defaults of a first start.
TEST(BatchHelp, ListsEveryOptionWithTheFirstStartDefaults) {
    const std::string help = batchHelpText();
    for (const CommandOption& option : commandOptions())
        EXPECT_NE(help.find("--" + option.name), std::string::npos) << option.name;
    for (const char* line :
         {"  --size 1..7             base size (default 6)\n",
          "  --bold, --italic        bold, italic (default off)\n",
          "  --pattern gradation|impact|neon3|neon2     colouring pattern (default gradation)\n",
          "  --left RRGGBB           Left colour, red first as in HTML (default FFFF00)\n",
          "  --auto-center | --rainbow | --right-follows-left\n"
          "                          one automatic colour-stop mode (default none)\n",
          "  --dark-edge-color RRGGBB   (default 606060)\n",
          "  tintlace --png FILE [options] writes the picture of the graphic tab as PNG\n"})
        EXPECT_NE(help.find(line), std::string::npos) << line;
}

} // namespace
} // namespace tintlace::testing
