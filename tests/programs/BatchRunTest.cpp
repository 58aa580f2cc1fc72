// The command line: runs of the built executable.
#include "RunProgram.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tintlace::testing {
namespace {

using Args = std::vector<std::string>;

// The expected page for "A B" running from red to blue, with a font size taken from the default
// request: the space gets an uncoloured &nbsp; of its own between the two coloured letters, and
// the line ends with a CRLF. LoadsASchemeGivenByItsPath expects it too.
const std::string htmlExample = "<font size=6><font color=\"#ff0000\">A</font><font>&nbsp;</font>"
                                "<font color=\"#0000ff\">B</font></font><br>\r\n";
// The same request in inline styles; the space is a span with an empty style.
const std::string cssExample =
    "<span style=\"font-size:42px\"><span style=\"color:#ff0000\">A</span>"
    "<span style=\"\">&nbsp;</span><span style=\"color:#0000ff\">B</span></span><BR>\r\n";

// One request, "A B" from FF0000 to 0000FF, is printed in each markup format, and standard output
// must match byte for byte with standard error left empty. BBCode, MiniMessage and ANSI put the
// space into the red run as "A " instead of giving it a colour of its own.
TEST(BatchRun, PrintsTheMarkupOfTheWindowExactly) {
    struct Case {
        const char* name;
        const char* output;
        std::string expected;
    };
    const Case cases[] = {
        {"html", "--html", htmlExample},
        {"css", "--css", cssExample},
        {"web", "--web",
         "<span style=\"font-size:42px\"><span style=\"position:absolute;width:1px;height:1px;"
         "overflow:hidden;clip-path:inset(50%);white-space:nowrap\">A B</span><span "
         "aria-hidden=\"true\"><span style=\"color:#ff0000\">A&nbsp;</span><span "
         "style=\"color:#0000ff\">B</span></span></span><br>\r\n"},
        {"bbcode", "--bbcode", "[color=#ff0000]A [/color][color=#0000ff]B[/color]\n"},
        {"minimessage", "--minimessage", "<#ff0000>A <#0000ff>B\n"},
        {"ansi", "--ansi", "\x1b[38;2;255;0;0mA \x1b[38;2;0;0;255mB\x1b[0m\n"},
        {"contrast report", "--contrast-report", "2\tB\t#0000ff\t2.44\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult run =
            runTintlace({c.output, "--text", "A B", "--left", "FF0000", "--right", "0000FF"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.expected);
        EXPECT_EQ(run.err, "");
    }
}

// With three stops and three characters, each character lands exactly on a stop, so every space
// gives the same colours.
TEST(BatchRun, InterpolationChoosesTheColourSpaceOfTheGradation) {
    const Args base = {"--bbcode", "--text", "ABC",     "--left", "FF0000",
                       "--center", "00FF00", "--right", "0000FF"};
    // Three characters: Left, Center, Right, whatever the space.
    EXPECT_EQ(runTintlace(base).out,
              "[color=#ff0000]A[/color][color=#00ff00]B[/color][color=#0000ff]C[/color]\n");
    // Prefix that every colour space must share for "ABCD": the first two characters are red and
    // green.
    const std::string gradient = "[color=#ff0000]A[/color][color=#00ff00]B[/color]";
    Args four = base;
    // Index 2 is the value after --text, so only the text changes.
    four[2] = "ABCD";
    for (const char* space : {"srgb", "oklab", "oklch"}) {
        Args args = four;
        args.insert(args.end(), {"--interpolate", space});
        EXPECT_EQ(runTintlace(args).out.substr(0, gradient.size()), gradient) << space;
    }
    // Only the later characters can tell spaces apart, so the whole output is compared. oklab must
    // differ from srgb, and srgb must equal giving no --interpolate at all.
    Args oklab = four;
    oklab.insert(oklab.end(), {"--interpolate", "oklab"});
    Args srgb = four;
    srgb.insert(srgb.end(), {"--interpolate", "srgb"});
    EXPECT_NE(runTintlace(oklab).out, runTintlace(srgb).out) << "the third character differs";
    EXPECT_EQ(runTintlace(srgb).out, runTintlace(four).out) << "srgb is the default";
}

// Five graphemes give five coloured spans. The thumbs-up and its skin-tone modifier must stay one
// span rather than two.
TEST(BatchRun, AnyUnicodeTextSplitsIntoGraphemes) {
    const ProcessResult css = runTintlace({"--css", "--text", "Aé😀👍🏽Z"});
    EXPECT_EQ(css.exitCode, 0) << css.err;
    std::size_t spans = 0;
    // `at` moves one past each match, so the next find cannot count the same span twice.
    for (std::size_t at = 0; (at = css.out.find("<span style=\"color:", at)) != std::string::npos;
         ++at)
        ++spans;
    EXPECT_EQ(spans, 5u) << css.out;
    EXPECT_NE(css.out.find(">👍🏽</span>"), std::string::npos);

    const ProcessResult yen = runTintlace({"--html", "--text", "¥100"});
    EXPECT_NE(yen.out.find(">¥</font>"), std::string::npos) << "the yen sign stays a yen sign";

    // Code page 932 has no emoji, so the request is refused with status 2. Nothing is printed, and
    // the error is a single line.
    const ProcessResult cp932 = runTintlace({"--html", "--text", "😀", "--encoding", "cp932"});
    EXPECT_EQ(cp932.exitCode, 2);
    EXPECT_EQ(cp932.out, "");
    EXPECT_EQ(cp932.err.find('\n'), cp932.err.size() - 1) << cp932.err;
}

TEST(BatchRun, LoadsAUtf8SchemeAndRefusesADamagedOne) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/emoji.tlc";
    const char* lines[] = {"[x]", "[x]", "A😀",  "none", "5",   "0", "0",   "0", "[x]", "255",
                           "0",   "0",   "[x]", "0",    "255", "0", "[x]", "0", "0",   "255"};
    // The file starts with a UTF-8 byte order mark, which the loader must skip before the 20 CRLF
    // lines.
    std::string bytes = "\xEF\xBB\xBF";
    for (const char* line : lines)
        bytes += std::string(line) + "\r\n";
    std::ofstream(path, std::ios::binary) << bytes;
    const ProcessResult run = runTintlace({"--bbcode", "--scheme", path});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Two characters: Center (green) on the first, then Right.
    EXPECT_EQ(run.out, "[color=#00ff00]A[/color][color=#0000ff]😀[/color]\n");

    // The stream truncates the file, which is then rewritten with the same bytes plus an
    // unfinished four-byte UTF-8 sequence at the end. That is enough to refuse the whole scheme.
    std::ofstream(path, std::ios::binary) << bytes + "\xF0\x9F";
    const ProcessResult damaged = runTintlace({"--bbcode", "--scheme", path});
    EXPECT_EQ(damaged.exitCode, 2);
    EXPECT_EQ(damaged.out, "");
}

TEST(BatchRun, ADamagedSchemeIsNamedWithItsLineAndAShortPartOfIt) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/sunset.tlc";
    std::string bytes;
    const std::string lines[] = {
        "[x]", "[x]", "A",   "none", "5",   "0", "0",   "0", "[x]", "255",
        "0",   "0",   "[x]", "0",    "255", "0", "[x]", "0", "0",   std::string(4096, '\x01')};
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    std::ofstream(path, std::ios::binary) << bytes;
    const ProcessResult run = runTintlace({"--bbcode", "--scheme", path});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    std::string quoted; // the first 20 characters of the line, each escaped
    for (int i = 0; i < 20; ++i)
        quoted += "\\x01";
    EXPECT_EQ(run.err,
              "tintlace: scheme sunset line 20: expected a number, found '" + quoted + "...'\n");
}

// The green Center of this scheme falls on the space, which the markup leaves uncoloured. The page
// therefore equals the one made from --left and --right alone.
TEST(BatchRun, LoadsASchemeGivenByItsPath) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/red-blue.tlc";
    // 20 lines: text, no font, size "6", neither bold nor italic, black; Left red, Right blue.
    const char* lines[] = {"[x]", "[x]", "A B", "none", "5",   "0", "0",   "0", "[x]", "255",
                           "0",   "0",   "[x]", "0",    "255", "0", "[x]", "0", "0",   "255"};
    std::ofstream out(path, std::ios::binary);
    for (const char* line : lines)
        out << line << "\r\n";
    // Closing flushes the file before the child process reads it.
    out.close();
    const ProcessResult run = runTintlace({"--html", "--scheme", path});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, htmlExample);
}

// Each refusal must exit with 2, print nothing and write exactly one line. No raw ESC byte may
// appear, so a line feed or terminal escape taken from the input is never echoed as is.
TEST(BatchRun, BadInputExitsWithStatus2AndOneLineOnStandardError) {
    struct Case {
        const char* name;
        Args args;
    };
    const Case cases[] = {
        {"unknown option", {"--html", "--nope"}},
        {"missing font", {"--html", "--font", "No Such Font Anywhere"}},
        {"missing scheme", {"--html", "--scheme", "/nonexistent/folder/x.tlc"}},
        {"line feed in a value", {"--html", "--left", "12\n345"}},
        {"terminal escape in an option", {"--html", "--\x1b[2J"}},
        {"line feed in a scheme path", {"--html", "--scheme", "/nonexistent/a\nb.tlc"}},
        {"terminal escape in the text", {"--html", "--text", "a\x1b[2Jb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult run = runTintlace(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    }
}

// The fourth argument of runTintlace sets the locale. "C" falls back to the English messages.
TEST(BatchRun, ErrorsAreInTheLanguageOfTheUserInterface) {
    struct Case {
        const char* lang;
        std::string pictureError, noPictureError;
    };
    const Case cases[] = {
        {"ja_JP.UTF-8",
         "tintlace: ファイル /nonexistent/x.png を作成できません: "
         "そのようなファイルやフォルダはありません\n",
         "tintlace: 画像がありません。表示する文字列を入力してください。\n"},
        {"en_US.UTF-8",
         "tintlace: Cannot create the file /nonexistent/x.png: No such file or folder\n",
         "tintlace: There is no picture. Type a text first.\n"},
        {"C", "tintlace: Cannot create the file /nonexistent/x.png: No such file or folder\n",
         "tintlace: There is no picture. Type a text first.\n"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // The folder does not exist, so creating the picture fails with the system error, in the
        // chosen language.
        EXPECT_EQ(runTintlace({"--png", "/nonexistent/x.png"}, "", "", c.lang).err, c.pictureError);
        const std::string empty = dir.path().toStdString() + "/empty.png";
        // An empty text has no picture. That is reported as its own error rather than as a file
        // error.
        EXPECT_EQ(runTintlace({"--png", empty, "--text", ""}, "", "", c.lang).err,
                  c.noPictureError);
    }
}

} // namespace
} // namespace tintlace::testing
