// Batch files: runs of the built executable whose outputs must equal
// those of the same requests made one run at a time.
#include "RunProgram.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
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

// The chunks of a PNG file, type and data, without tIME: the time of writing is the one part
// that two runs made a second apart may not share.
std::vector<std::pair<std::string, std::string>> pngChunksBesideTime(const std::string& png) {
    std::vector<std::pair<std::string, std::string>> chunks;
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(png[at + i]); };
        const std::size_t length =
            std::size_t(byte(0)) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        const std::string type = png.substr(at + 4, 4);
        if (type != "tIME")
            chunks.emplace_back(type, png.substr(at + 8, length + 4)); // the CRC too
        at += 12 + length;
    }
    EXPECT_FALSE(chunks.empty());
    return chunks;
}

// A scheme file of 20 lines: the text, then Left, Center and Right as red, green, blue.
std::string schemeFile(const std::string& folder, const std::string& name, const char* text,
                       const std::array<int, 9>& stops) {
    const std::string path = folder + "/" + name;
    std::string bytes;
    for (const char* line : {"[x]", "[x]", text, "none", "5", "0", "0", "0"})
        bytes += std::string(line) + "\r\n";
    for (std::size_t i = 0; i < stops.size(); ++i)
        bytes += (i % 3 == 0 ? "[x]\r\n" : "") + std::to_string(stops[i]) + "\r\n";
    writeBytes(path, bytes);
    return path;
}

std::string lines(const std::vector<std::string>& jsonLines) {
    std::string text;
    for (const std::string& line : jsonLines)
        text += line + "\n";
    return text;
}

TEST(BatchFile, EveryOutputEqualsTheSameRequestMadeAlone) {
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    const std::string scheme =
        schemeFile(dir, "red.tlc", "From the scheme", {255, 0, 0, 0, 255, 0, 0, 0, 255});
    const std::string other =
        schemeFile(dir, "grey.tlc", "Other", {90, 90, 90, 200, 200, 200, 10, 10, 10});
    struct Request {
        std::string json;
        Args args; // the same request on a command line of its own
        // The file it writes, if any, and the file of the run alone (none: the one printed).
        std::string batchFile = {}, aloneFile = {};
    };
    const std::vector<Request> requests = {
        {R"({"png": ")" + dir + R"(/a.png", "text": "Hi", "left": "FF8000", "bold": true})",
         {"--png", dir + "/a1.png", "--text", "Hi", "--left", "FF8000", "--bold"},
         dir + "/a.png",
         dir + "/a1.png"},
        {R"({"html": true, "comment": true})", {"--html", "--comment"}},
        {R"({"bmp": ")" + dir + R"(/b.bmp", "text": "Hello", "no-shadow": true, "size": 4})",
         {"--bmp", dir + "/b1.bmp", "--text", "Hello", "--no-shadow", "--size", "4"},
         dir + "/b.bmp",
         dir + "/b1.bmp"},
        {R"({"css": true, "text": "日本語", "encoding": "cp932", "out": ")" + dir + R"(/c.html"})",
         {"--css", "--text", "日本語", "--encoding", "cp932"},
         dir + "/c.html"},
        {R"({"bbcode": true, "text": "xyz", "rainbow": true, "shadow": false})",
         {"--bbcode", "--text", "xyz", "--rainbow"}},
        {R"({"png": ")" + dir + R"(/d.png", "scheme": ")" + other + R"(", "style": "wide"})",
         {"--png", dir + "/d1.png", "--scheme", other, "--style", "wide"},
         dir + "/d.png",
         dir + "/d1.png"},
        {R"({"contrast-report": true, "background": "FFFFFF"})",
         {"--contrast-report", "--background", "FFFFFF"}},
    };
    std::vector<std::string> jsonLines;
    for (const Request& r : requests)
        jsonLines.insert(jsonLines.end(), {r.json, ""}); // a blank line after each
    writeBytes(dir + "/banners.jsonl", lines(jsonLines));

    const ProcessResult batch =
        runTintlace({"--batch", dir + "/banners.jsonl", "--scheme", scheme});
    ASSERT_EQ(batch.exitCode, 0) << batch.err;
    EXPECT_EQ(batch.err, "");

    std::string printedAlone;
    for (const Request& r : requests) {
        SCOPED_TRACE(r.json);
        Args args = {"--scheme", scheme};
        args.insert(args.end(), r.args.begin(), r.args.end());
        const ProcessResult alone = runTintlace(args);
        ASSERT_EQ(alone.exitCode, 0) << alone.err;
        if (r.batchFile.empty()) {
            printedAlone += alone.out;
        } else if (r.aloneFile.empty()) {
            EXPECT_EQ(readBytes(r.batchFile), alone.out) << "an \"out\" file holds what is printed";
        } else if (r.batchFile.ends_with(".png")) {
            EXPECT_EQ(pngChunksBesideTime(readBytes(r.batchFile)),
                      pngChunksBesideTime(readBytes(r.aloneFile)));
        } else {
            EXPECT_EQ(readBytes(r.batchFile), readBytes(r.aloneFile));
        }
    }
    EXPECT_EQ(batch.out, printedAlone) << "printed markup, line after line";
    EXPECT_NE(batch.out.find("From the scheme"), std::string::npos)
        << "lines start from the scheme beside --batch";
}

// Nothing one line draws or measures (the fallback faces of its characters, the caches of
// its fonts) changes the pictures of a later line.
TEST(BatchFile, ALinesPicturesDoNotDependOnTheLinesBeforeIt) {
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    struct Line {
        std::string json;
        Args alone; // the same picture made by a run of its own, into dir + "/alone"
    };
    const std::vector<Line> linesRun = {
        {R"({"png": "1.png", "text": "😀ﾞ　", "font": "@ Sans-Serif"})",
         {"--text", "😀ﾞ　", "--font", "@ Sans-Serif"}},
        {R"({"png": "2.png", "text": "👍🏽ﾞ", "scale": 2})",
         {"--text", "👍🏽ﾞ", "--scale", "2"}},
        {R"({"png": "3.png", "text": "ﾞ　😀ﾞ", "bold": true, "italic": true, "scale": 3})",
         {"--text", "ﾞ　😀ﾞ", "--bold", "--italic", "--scale", "3"}},
        {R"({"png": "4.png", "text": "👍🏽ﾞ", "font": "@ Sans-Serif", "scale": 2})",
         {"--text", "👍🏽ﾞ", "--font", "@ Sans-Serif", "--scale", "2"}},
    };
    std::vector<std::string> jsonLines;
    for (const Line& line : linesRun)
        jsonLines.push_back(line.json);
    writeBytes(dir + "/banners.jsonl", lines(jsonLines));
    const ProcessResult batch = runTintlace({"--batch", "banners.jsonl"}, "", dir);
    ASSERT_EQ(batch.exitCode, 0) << batch.err;
    for (std::size_t i = 0; i < linesRun.size(); ++i) {
        SCOPED_TRACE(linesRun[i].json);
        Args args = {"--png", "alone.png"};
        args.insert(args.end(), linesRun[i].alone.begin(), linesRun[i].alone.end());
        const ProcessResult alone = runTintlace(args, "", dir);
        ASSERT_EQ(alone.exitCode, 0) << alone.err;
        EXPECT_EQ(pngChunksBesideTime(readBytes(dir + "/" + std::to_string(i + 1) + ".png")),
                  pngChunksBesideTime(readBytes(dir + "/alone.png")));
    }
}

// The tIME chunk of a PNG: year (2 bytes), month, day, hour, minute, second; "" for none.
std::string pngTime(const std::string& png) {
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(png[at + i]); };
        const std::size_t length =
            std::size_t(byte(0)) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        if (png.substr(at + 4, 4) == "tIME")
            return png.substr(at + 8, length);
        at += 12 + length;
    }
    return "";
}

// SOURCE_DATE_EPOCH makes pictures reproducible: it is the time that PNGs carry, in a run of
// its own and in a batch. A value that is no number of seconds is refused, not ignored.
TEST(BatchFile, SourceDateEpochIsTheTimeOfThePictures) {
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1); // 2023-11-14 22:13:20 UTC
    const std::string time = {'\x07', '\xE7', 11, 14, 22, 13, 20};
    const ProcessResult alone = runTintlace({"--png", "-", "--text", "Hi"});
    EXPECT_EQ(pngTime(alone.out), time) << alone.err;
    const ProcessResult batch = runTintlace(
        {"--batch", "-"},
        lines({R"({"png": "a.png", "text": "Hi"})", R"({"png": "-", "text": "Hi"})"}), dir);
    EXPECT_EQ(batch.out, alone.out) << "the same bytes";
    EXPECT_EQ(readBytes(dir + "/a.png"), alone.out);

    ::setenv("SOURCE_DATE_EPOCH", "yesterday", 1);
    const ProcessResult refused = runTintlace({"--png", dir + "/b.png", "--text", "Hi"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "tintlace: SOURCE_DATE_EPOCH is 'yesterday', not a number of "
                           "seconds since 1970-01-01 00:00 UTC\n");
    EXPECT_FALSE(fs::exists(dir + "/b.png"));
    EXPECT_EQ(runTintlace({"--html", "--text", "Hi"}).exitCode, 0) << "markup has no time";
    ::unsetenv("SOURCE_DATE_EPOCH");
}

TEST(BatchFile, ABadLineWritesNothingAndIsNamed) {
    struct Case {
        const char* name;
        std::string line3;
    };
    const Case cases[] = {
        {"bad JSON", R"({"html": true,)"},
        {"unknown key", R"({"html": true, "colour": "FF0000"})"},
        {"bad colour", R"({"html": true, "left": "red"})"},
        {"missing font", R"({"html": true, "font": "No Such Font Anywhere"})"},
        {"a file that line 1 writes too", R"({"html": true, "out": "./sub/../a.png"})"},
        {"a link to the file that line 1 writes", R"({"html": true, "out": "sub/link.png"})"},
        {"a hard link of the file that line 1 writes", R"({"html": true, "out": "sub/hard.png"})"},
        {"no picture for an empty text", R"({"png": "e.png", "text": ""})"},
        {"markup that code page 932 cannot hold",
         R"({"html": true, "text": "😀", "encoding": "cp932"})"},
        {"a NUL byte after the object", std::string(R"({"html": true})") + '\0' + "x"},
        {"a text given as a number", R"({"html": true, "text": 12345678901234567890123})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        const std::string dir = tmp.path().toStdString();
        fs::create_directory(dir + "/sub");
        fs::create_symlink("../a.png", dir + "/sub/link.png");
        writeBytes(dir + "/a.png", "old picture");
        fs::create_hard_link(dir + "/a.png", dir + "/sub/hard.png");
        writeBytes(dir + "/banners.jsonl",
                   lines({R"({"png": "a.png", "text": "A"})", R"({"html": true})", c.line3,
                          R"({"css": true, "out": "b.html"})", R"({"bmp": "d.bmp"})"}));
        // Relative names are relative to the folder the run starts in.
        const ProcessResult run = runTintlace({"--batch", "banners.jsonl"}, "", dir);

        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("tintlace: line 3: ")) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_EQ(readBytes(dir + "/a.png"), "old picture");
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"a.png", "banners.jsonl", "sub"}))
            << "no new file, no temporary";
    }
}

// Standard output gets each line's markup as it is made; files are put in place only at the end.
// A link that leads nowhere yet names the file it would create: a line that writes that file
// writes the same one.
TEST(BatchFile, ALinkThatLeadsNowhereAndItsTargetAreOneFile) {
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    fs::create_symlink("new.html", dir + "/dangling.html");
    writeBytes(dir + "/banners.jsonl", lines({R"({"css": true, "out": "dangling.html"})",
                                              R"({"html": true, "out": "new.html"})"}));
    const ProcessResult run = runTintlace({"--batch", "banners.jsonl"}, "", dir);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "tintlace: line 2: new.html is written by line 1 too\n");
    EXPECT_FALSE(fs::exists(dir + "/new.html"));
}

TEST(BatchFile, ALineThatFailsWhileMadeKeepsWhatWasPrintedAndReplacesNoFile) {
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    writeBytes(dir + "/a.html", "old page");
    writeBytes(dir + "/batch.jsonl",
               lines({R"({"html": true, "text": "A", "out": "a.html"})",
                      R"({"bbcode": true, "text": "B"})",
                      R"({"html": true, "text": "C", "out": "no folder/c.html"})"}));
    const ProcessResult run = runTintlace({"--batch", "batch.jsonl"}, "", dir);

    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, runTintlace({"--bbcode", "--text", "B"}).out);
    EXPECT_TRUE(run.err.starts_with("tintlace: line 3: ")) << run.err;
    EXPECT_EQ(readBytes(dir + "/a.html"), "old page");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2)
        << "no temporary left";
}

TEST(BatchFile, ReadsStandardInputForADash) {
    const std::string input = lines({R"({"bbcode": true, "text": "AB", "left": "FF0000"})",
                                     R"({"minimessage": true, "text": "C"})"});
    const ProcessResult run = runTintlace({"--batch", "-"}, input);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, runTintlace({"--bbcode", "--text", "AB", "--left", "FF0000"}).out +
                           runTintlace({"--minimessage", "--text", "C"}).out);
}

TEST(BatchFile, CommandLineRefusals) {
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    const Args cases[] = {
        {"--batch", dir + "/missing.jsonl"},
        {"--batch", dir}, // a folder
        {"--batch", "-", "--bold"},
        {"--batch", "-", "--scheme", dir + "/missing.tlc"},
        {"--batch", "/dev/zero"}, // one endless line
    };
    for (const Args& args : cases) {
        SCOPED_TRACE(args[1] + " " + (args.size() > 2 ? args[2] : ""));
        const ProcessResult run = runTintlace(args, lines({R"({"html": true})"}));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        if (args[1] == "/dev/zero") {
            EXPECT_TRUE(run.err.starts_with("tintlace: line 1: longer than 1 MiB")) << run.err;
        }
    }
    // Blank lines count toward the cap on lines, as `yes ''` would give them.
    const ProcessResult blanks = runTintlace({"--batch", "-"}, std::string(1'500'000, '\n'));
    EXPECT_EQ(blanks.exitCode, 2);
    EXPECT_EQ(blanks.err, "tintlace: line 1000001: a batch file holds at most 1000000 lines\n");
}

// Every printed markup ends its line: N lines of a batch split into N outputs at line breaks
// (N x frames for the ones that move), each what the same request prints in a run of its own.
TEST(BatchFile, PrintedMarkupEndsItsLineSoBatchLinesNeverRunTogether) {
    struct Case {
        std::string format;
        Args more; // further options, as a command line gives them
        int lines; // lines of one output
    };
    const Case cases[] = {
        {"html", {}, 1},
        {"css", {}, 1},
        {"web", {}, 1},
        {"css-gradient", {}, 1},
        {"bbcode", {}, 1},
        {"minimessage", {}, 1},
        {"ansi", {}, 1},
        {"contrast-report", {}, 1},
        {"minimessage", {"--animate", "--frames", "3"}, 3},
        {"bbcode", {"--animate", "--frames", "2"}, 2},
        {"ansi", {"--animate", "--frames", "2"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format + (c.more.empty() ? "" : " animated"));
        std::string batch;
        std::string alone;
        for (const char* text : {"ab", "cd", "ef"}) {
            batch += R"({")" + c.format + R"(": true, "text": ")" + text + "\"" +
                     (c.more.empty() ? "" : R"(, "animate": true, "frames": )" + c.more[2]) + "}\n";
            Args args = {"--" + c.format, "--text", text};
            args.insert(args.end(), c.more.begin(), c.more.end());
            alone += runTintlace(args).out;
        }
        const ProcessResult run = runTintlace({"--batch", "-"}, batch);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, alone);
        ASSERT_FALSE(run.out.empty());
        EXPECT_EQ(run.out.back(), '\n');
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3 * c.lines) << run.out;
    }
    EXPECT_EQ(runTintlace({"--minimessage", "--text", "ab"}).out, "<#00ffff>a<#ff00ff>b\n");
    EXPECT_EQ(runTintlace({"--bbcode", "--text", ""}).out, "\n") << "an empty text too";
}

// "-" where a file is named is standard output, as for --batch -; no file called "-" appears.
TEST(BatchFile, ADashForAFileIsStandardOutput) {
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    const ProcessResult png = runTintlace({"--png", "-", "--text", "Hi"}, "", dir);
    EXPECT_EQ(png.exitCode, 0) << png.err;
    EXPECT_EQ(png.out.substr(0, 8), "\x89PNG\r\n\x1a\n");
    const ProcessResult svg = runTintlace({"--svg", "-", "--text", "Hi"}, "", dir);
    EXPECT_EQ(svg.out.substr(0, 5), "<?xml") << svg.err;

    const ProcessResult batch = runTintlace(
        {"--batch", "-"},
        lines({R"({"svg": "-", "text": "Hi"})", R"({"bbcode": true, "text": "A", "out": "-"})",
               R"({"svg": "-", "text": "Hi"})"}),
        dir);
    EXPECT_EQ(batch.exitCode, 0) << batch.err;
    EXPECT_EQ(batch.out, svg.out + runTintlace({"--bbcode", "--text", "A"}).out + svg.out)
        << "several lines may print";
    EXPECT_FALSE(fs::exists(dir + "/-"));
}

} // namespace
} // namespace tintlace::testing
