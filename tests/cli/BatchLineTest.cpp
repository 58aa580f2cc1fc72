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

TEST(BatchLine, RefusalsAreOneLineNamingTheProblem) {
    struct Case {
        const char* name;
        std::string line;
        std::string fragment;
    };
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
        {"no output", R"({"text": "a"})", "choose an output"},
        {"two outputs", R"({"html": true, "css": true})", "cannot be combined"},
        {"help", R"({"help": true})", "no output in a batch file"},
        {"another batch file", R"({"batch": "more.jsonl"})", "another batch file"},
        {"out for a picture", R"({"png": "a.png", "out": "b.png"})", "\"out\" names the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            parseBatchLine(c.line);
            ADD_FAILURE() << "accepted";
        } catch (const BatchUsageError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

TEST(BatchLine, KeysBecomeOptions) {
    const std::optional<BatchLine> line = parseBatchLine(
        R"({"css": true, "text": "日本", "size": 7, "bold": true, "italic": false, "out": "x.html"})"
        "\r");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->request.output, BatchOutput::Markup);
    EXPECT_EQ(line->request.markupFormat, MarkupFormat::StyleSheet);
    EXPECT_EQ(line->request.text, std::string("日本"));
    EXPECT_EQ(line->request.size, 7) << "a number is the option's value";
    EXPECT_TRUE(line->request.bold);
    EXPECT_FALSE(line->request.italic) << "false leaves the flag out";
    EXPECT_EQ(line->out, std::string("x.html"));
    for (const char* blank : {"", "  ", "\t\r"})
        EXPECT_FALSE(parseBatchLine(blank)) << '"' << blank << '"';
    EXPECT_THROW(parseBatchArguments({"--batch", "b.jsonl", "--text", "x"}), BatchUsageError)
        << "beside --batch only --scheme is taken";
    EXPECT_EQ(parseBatchArguments({"--scheme", "s", "--batch", "b.jsonl"}).batchFile, "b.jsonl");
}

} // namespace
} // namespace tintlace::testing
