// Lines of a batch file: their refusals, and keys that become options.
#include "cli/BatchLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace tintlace::testing {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// Each case is a line that parseBatchLine must refuse by throwing BatchUsageError, with a message
// that contains the case's fragment and holds no line feed, so that one refusal stays one line of
// output.
TEST(BatchLine, RefusalsAreOneLineNamingTheProblem) {
    struct Case {
        const char* name;
        std::string line;
        std::string fragment;
    };
    // The NUL case appends its byte after the literal because a C string would end at it; {"png":
    // "a.png"} is 16 bytes, so the NUL sits at column 17, as the expected message says. The number
    // given as text is larger than any 64-bit integer.
    const Case cases[] = {
        {"unfinished object", R"({"html": true)", "not valid JSON at column"},
        {"no object", R"(["html"])", "one JSON object"},
        {"bytes that are not UTF-8", "{\"html\": true, \"text\": \"a\xFF\"}", "not valid JSON"},
        {"a key twice", R"({"html": true, "text": "a", "text": "b"})", "\"text\" is given twice"},
        {"null", R"({"html": true, "text": null})", "\"text\" takes true, false, a string"},
        {"array", R"({"png": ["a.png"]})", "not array"},
        {"a value option given true", R"({"text": true, "html": true})",
         "\"text\" takes a value, not true"},
        {"a flag given a value", R"({"html": true, "bold": "--italic"})",
         "\"bold\" takes true or false"},
        {"unknown key, even when false", R"({"html": true, "frobnicate": false})",
         "unknown option '--frobnicate'"},
        {"bad colour", R"({"html": true, "left": "GG0000"})", "--left takes a colour"},
        {"number that is no whole one", R"({"html": true, "size": 6.5})", "not '6.5'"},
        {"U+0000", R"({"png": "a\u0000b.png"})", "holds the character U+0000"},
        {"U+0000 in a key", R"({"png": "a.png", "no\u0000shadow": true})",
         "a key holds the character U+0000"},
        {"a NUL byte after the object", std::string(R"({"png": "a.png"})") + '\0' + " not json",
         "holds the character U+0000 at column 17"},
        {"a text given as a number", R"({"html": true, "text": 12345678901234567890123})",
         "\"text\" takes a string, not the number"},
        {"a file given as a number", R"({"png": 7})", "\"png\" takes a string"},
        {"no output", R"({"text": "a"})", "choose an output"},
        {"two outputs", R"({"html": true, "css": true})", "cannot be combined"},
        {"help", R"({"help": true})", "no output in a batch file"},
        {"another batch file", R"({"batch": "more.jsonl"})", "another batch file"},
        {"out for a picture", R"({"png": "a.png", "out": "b.png"})", "\"out\" names the file"},
    };
    // SCOPED_TRACE tags each failure with the case name, and the catch takes only BatchUsageError,
    // so any other exception fails the test rather than counting as a refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            parseBatchLine(c.line);
            // Reached only when parseBatchLine returns without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const BatchUsageError& error) {
            const std::string message = error.what();
            // Only a substring is checked, so the wording around the fragment may change freely.
            EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

// The trailing carriage return, as from a line ending in CRLF, does not stop the line from
// parsing; the keys become a markup request, and withSettings turns that request into a Design
// whose fields are checked one by one.
TEST(BatchLine, KeysBecomeOptions) {
    const std::optional<BatchLine> line = parseBatchLine(
        R"({"css": true, "text": "日本", "size": 7, "bold": true, "italic": false, "out": "x.html"})"
        "\r");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->request.output, BatchOutput::Markup);
    EXPECT_EQ(line->request.markupFormat, MarkupFormat::StyleSheet);
    const Design d = withSettings(Design{}, line->request, nullptr);
    EXPECT_EQ(d.text, "日本");
    EXPECT_EQ(d.size, 7) << "a number is the option's value";
    EXPECT_TRUE(d.bold);
    EXPECT_FALSE(d.italic) << "false leaves the flag out";
    EXPECT_EQ(line->out, std::string("x.html"));
    // Empty and whitespace-only lines, a lone "\t\r" among them, give an empty optional rather
    // than an error, so they are skipped, not refused.
    for (const char* blank : {"", "  ", "\t\r"})
        EXPECT_FALSE(parseBatchLine(blank)) << '"' << blank << '"';
    EXPECT_THROW(parseBatchArguments({"--batch", "b.jsonl", "--text", "x"}), BatchUsageError)
        << "beside --batch only --scheme is taken";
    // With --scheme placed first, --batch is still accepted and its file name is kept.
    EXPECT_EQ(parseBatchArguments({"--scheme", "s", "--batch", "b.jsonl"}).batchFile, "b.jsonl");
}

// A JSON number counts as whole when its value is, so 2.0 and 5e0 are taken and 5.5 is refused.
TEST(BatchLine, WholeNumbersWithAZeroFractionAndStandardOutput) {
    const auto designOf = [](const std::string& json) {
        return withSettings(Design{}, parseBatchLine(json)->request, nullptr);
    };
    EXPECT_EQ(designOf(R"({"png": "a.png", "scale": 2.0})").picture.scale, 2);
    EXPECT_EQ(designOf(R"({"html": true, "size": 5e0})").size, 5);
    EXPECT_THROW(parseBatchLine(R"({"html": true, "size": 5.5})"), BatchUsageError);
    // For markup, "out": "-" leaves out empty, which means standard output; for png the "-" is the
    // output file itself, and "out" beside png is refused.
    EXPECT_FALSE(parseBatchLine(R"({"html": true, "out": "-"})")->out) << "- is standard output";
    EXPECT_EQ(parseBatchLine(R"({"png": "-"})")->request.outputFile, "-");
    EXPECT_THROW(parseBatchLine(R"({"png": "a.png", "out": "-"})"), BatchUsageError);
}

// A batch file without line feeds (/dev/zero) or with too many lines is refused as it is
// read, naming the line.
TEST(BatchLine, SizeCapsNameTheLine) {
    // refusal feeds the chunks to one BatchSizeCheck in order, like successive reads, and returns
    // the error text, or "" when every chunk passes.
    const auto refusal = [](const std::vector<std::string>& chunks) -> std::string {
        BatchSizeCheck check;
        try {
            for (const std::string& chunk : chunks)
                check.add(chunk);
        } catch (const BatchUsageError& error) {
            return error.what();
        }
        return "";
    };
    const std::string fullLine(MaxBatchLineBytes, 'x');
    EXPECT_EQ(refusal({"{}\n", fullLine, "\n"}), "") << "a line of the cap is taken";
    EXPECT_EQ(refusal({"{}\n", fullLine.substr(1), "xy"}),
              "line 2: longer than 1 MiB; a line holds one request")
        << "counted across reads";
    // MaxBatchLines line feeds make exactly MaxBatchLines lines; any further byte, even "{}" with
    // no line feed, starts line MaxBatchLines+1 and is refused.
    EXPECT_EQ(refusal({std::string(MaxBatchLines, '\n')}), "") << "blank lines are lines";
    EXPECT_EQ(refusal({std::string(MaxBatchLines, '\n'), "{}"}),
              "line 1000001: a batch file holds at most 1000000 lines");
    EXPECT_EQ(refusal({std::string(MaxBatchLines, '\n'), "\n"}),
              "line 1000001: a batch file holds at most 1000000 lines")
        << "a blank line beyond the cap is refused as well";
    // MaxBatchLines-1 line feeds plus " \t\r\n" end line MaxBatchLines; the final "\n" ends line
    // MaxBatchLines+1, which is refused even though it is blank.
    EXPECT_EQ(refusal({std::string(MaxBatchLines - 1, '\n'), " \t\r\n", "\n"}),
              "line 1000001: a batch file holds at most 1000000 lines");
}

} // namespace
} // namespace tintlace::testing
