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

// Every refusal must throw BatchUsageError whose message holds the case's fragment and no line
// break.
TEST(BatchArguments, RefusalsAreOneLineNamingTheProblem) {
    struct Case {
        const char* name;
        Args args;
        std::string fragment;
    };
    // The bytes of one character, repeated 128 times below; the expected message counts 256
    // half-width units, so each repeat counts as two.
    const std::string emoji = "\xF0\x9F\x98\x80";
    // Boundaries refused: size 8, amount 0, frames 1, frame-ms 1001, colours of 3 or 7 digits; 256
    // ASCII letters are one byte over the limit, as 255 passes in ValuesReachTheDesign.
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
              // 128 of this character are expected to count as 256 bytes, two each, so the length
              // is not measured in UTF-8 bytes, where each takes three.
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
        {"one frame",
         {"--png", "a.png", "--animate", "--frames", "1"},
         "--frames takes a whole number from 2 to 120"},
        {"a frame too long",
         {"--ansi", "--animate", "--frame-ms", "1001"},
         "--frame-ms takes a whole number from 20 to 1000"},
        {"a BMP that would move", {"--bmp", "a.bmp", "--animate"}, "--bmp does not move"},
        {"an SVG that would move", {"--animate", "--svg", "a.svg"}, "--svg does not move"},
        {"FONT tags that would move",
         {"--html", "--frames", "5"},
         "--html does not move: --frames"},
        {"a contrast report that would move",
         {"--contrast-report", "--frame-ms", "30"},
         "--contrast-report does not move"},
    };
    // SCOPED_TRACE names the failing case; an accepted case fails with "accepted", and any other
    // exception type escapes the test.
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
    // The lookup answers "Serif" with the entry "@ Serif" and any other name with nullopt, which
    // --font "Nowhere" below must turn into a refusal.
    return withSettings(Design{}, parseBatchArguments(args), [](const std::string& name) {
        return name == "Serif" ? std::optional<std::string>("@ Serif") : std::nullopt;
    });
}

// One command line whose every value must arrive in the design; the checks after it each test one
// more rule.
TEST(BatchArguments, ValuesReachTheDesign) {
    const Design d = designOf({"--css", "--text", "日本", "--left", "FF8000", "--size", "7",
                               "--style", "top", "--amount", "1", "--right-follows-left", "--font",
                               "Serif", "--no-final-br", "--no-shadow", "--scale", "3"});
    EXPECT_EQ(d.text, "日本");
    EXPECT_EQ(stopColor(d.stops, Stop::Left), makeColor(255, 128, 0))
        << "colours are given red first";
    EXPECT_EQ(d.size, 7);
    EXPECT_EQ(d.style, StyleKind::Top);
    EXPECT_EQ(d.amount, 1);
    EXPECT_EQ(d.autoMode, AutoStopMode::RightFollowsLeft);
    // The design holds the font list entry the lookup returned, not the name typed.
    EXPECT_EQ(d.fontEntry, "@ Serif");
    EXPECT_FALSE(d.markup.finalBreak);
    EXPECT_FALSE(d.picture.shadow);
    EXPECT_EQ(d.picture.scale, 3);

    EXPECT_TRUE(parseBatchArguments({"--html", "--encoding", "cp932"}).cp932Output);
    // 255 bytes is the longest text accepted; 256 is refused above.
    EXPECT_EQ(designOf({"--text", std::string(255, 'a'), "--html"}).text.size(), 255u);
    EXPECT_EQ(designOf({"--svg", "a.svg"}).picture.format, PictureFormat::Svg);
    EXPECT_THROW(designOf({"--html", "--font", "Nowhere"}), BatchUsageError);
    // Repeated flags are accepted, not refused.
    EXPECT_TRUE(designOf({"--html", "--shadow", "--no-shadow", "--bold", "--bold"}).bold);
    EXPECT_FALSE(designOf({"--html", "--shadow", "--no-shadow"}).picture.shadow) << "last wins";
}

TEST(BatchArguments, TheAnimationAndItsValues) {
    // Option order does not matter: --frame-ms and --minimessage come before --animate, and 5
    // frames at 40 ms are kept.
    EXPECT_EQ(
        designOf({"--frame-ms", "40", "--minimessage", "--animate", "--frames", "5"}).animation,
        (AnimationOptions{true, 5, 40}));
    // With --animate alone the animation takes 24 frames and 80 ms.
    EXPECT_EQ(designOf({"--png", "a.png", "--animate"}).animation,
              (AnimationOptions{true, 24, 80}));
    // The later --no-animate wins, leaving the animation equal to AnimationOptions{}.
    EXPECT_EQ(designOf({"--web", "--animate", "--no-animate"}).animation, AnimationOptions{});
    // --no-animate makes the still of any output, whatever animation a scheme brought.
    EXPECT_EQ(designOf({"--bmp", "a.bmp", "--no-animate"}).animation, AnimationOptions{});

    // Frames or a time that nothing would show: the animation is off (never turned on, or
    // turned off again), so the options are a mistake rather than a wish.
    for (const Args& args : {Args{"--png", "a.png", "--frames", "5"},
                             Args{"--ansi", "--animate", "--no-animate", "--frame-ms", "40"}}) {
        try {
            // Each must be refused with a hint naming --animate; args[2] labels the case in the
            // failure.
            designOf(args);
            ADD_FAILURE() << args[2] << " accepted";
        } catch (const BatchUsageError& error) {
            EXPECT_NE(std::string(error.what()).find("which is off: add --animate"),
                      std::string::npos)
                << error.what();
        }
    }
    // An animation that a scheme turned on takes them without --animate.
    Design animated;
    // A base design whose animation is on, as a loaded scheme could leave it, takes --frames
    // without --animate; a null font lookup is passed with no --font given.
    animated.animation.on = true;
    EXPECT_EQ(withSettings(animated, parseBatchArguments({"--web", "--frames", "6"}), nullptr)
                  .animation.frames,
              6);
}

// Tabs and line breaks become blanks, as they do when such a text is pasted; any other
// control character (C1 ones, which terminals act on, too) or a noncharacter is refused rather
// than dropped.
TEST(BatchArguments, ControlCharactersInTheText) {
    // Each tab, CR LF pair, lone LF and lone CR becomes one blank.
    EXPECT_EQ(designOf({"--html", "--text", "a\tb\r\nc\nd\re"}).text, "a b c d e");
    // 254 letters and CR LF make 255 characters, one blank for the pair, so the text sits right at
    // the limit.
    EXPECT_EQ(designOf({"--html", "--text", std::string(254, 'a') + "\r\n"}).text.size(), 255u)
        << "a line break is one blank";
    // Each text to refuse with the message naming its character: C0 controls, DEL, a C1 control in
    // UTF-8 and a noncharacter.
    const std::pair<std::string, std::string> refused[] = {
        {"a\x1b[31mb", "--text holds the control character U+001B"},
        {"a\x7f", "--text holds the control character U+007F"},
        {"\x01", "--text holds the control character U+0001"},
        {"ab\xC2\x9B"
         "7mcd",
         "--text holds the control character U+009B"},
        {"a\xEF\xBF\xBE", "--text holds the noncharacter U+FFFE"},
    };
    // Refused texts must throw from parseBatchArguments itself, before any design is made.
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
    // Each option row must appear as "--" plus its name; only the name is searched, so the wording
    // around it may change.
    for (const CommandOption& option : commandOptions())
        EXPECT_NE(help.find("--" + option.name), std::string::npos) << option.name;
    // Whole lines are matched, spaces and newline included, so changing the column widths of the
    // help text breaks these.
    for (const char* line :
         {"  --size 1..7             base size (default 6)\n",
          "  --bold, --italic        bold, italic (default off)\n",
          "  --pattern gradation|impact|neon3|neon2     colouring pattern (default gradation)\n",
          "  --left RRGGBB           Left colour, red first as in HTML (default FFFF00)\n",
          "  --auto-center | --rainbow | --right-follows-left\n"
          "                          one automatic colour-stop mode (default none)\n",
          "  --dark-edge-color RRGGBB   (default 606060)\n",
          "  --frames 2..120         frames of one loop of the animation (default 24)\n",
          "  tintlace --png FILE [options] writes the picture of the graphic tab as PNG\n"})
        EXPECT_NE(help.find(line), std::string::npos) << line;
}

} // namespace
} // namespace tintlace::testing
