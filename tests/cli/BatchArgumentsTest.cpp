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

TEST(BatchArguments, ValuesReachTheRequest) {
    const BatchRequest r = parseBatchArguments({"--css", "--text", "日本", "--left", "FF8000",
                                                "--size", "7", "--style", "top", "--amount", "1",
                                                "--right-follows-left", "--encoding", "cp932"});
    EXPECT_EQ(r.output, BatchOutput::Markup);
    EXPECT_EQ(r.markupFormat, MarkupFormat::StyleSheet);
    EXPECT_EQ(r.text, std::string("日本"));
    EXPECT_EQ(r.left, makeColor(255, 128, 0)) << "colours are given red first";
    EXPECT_EQ(r.size, 7);
    EXPECT_EQ(r.style, StyleKind::Top);
    EXPECT_EQ(r.amount, 1);
    EXPECT_EQ(r.autoMode, AutoStopMode::RightFollowsLeft);
    EXPECT_TRUE(r.cp932Output);
    EXPECT_EQ(parseBatchArguments({"--text", std::string(255, 'a'), "--html"}).text->size(), 255u);
}

} // namespace
} // namespace tintlace::testing
