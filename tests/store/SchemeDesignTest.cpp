#include "StoreTestSupport.h"

#include "design/DesignEdits.h"
#include "platform/Cp932.h"
#include "store/SchemeCheck.h"
#include "store/SchemeDesign.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

using testing::messageOf;
using testing::TempDir;
using testing::writeBytes;

// Font lookup for every load in this file: it answers no font for any name, so no load depends on
// the fonts installed where the tests run.
std::optional<std::string> noFont(const std::string&) {
    return std::nullopt;
}

// Each stored colour loads clamped into 0 to 0xFFFFFF. Both negative texts give 0. 16777216 is
// 0x1000000, one past the top, so it gives 0xFFFFFF and is saved as 16777215. The in-range 1193046
// is 0x123456 and passes unchanged. The saved file must then load without a message into an equal
// design.
TEST(SchemeDesign, ColoursOutOfRangeAreClampedSoThatTheSavedFileLoadsAgain) {
    // One colour line: the text written into the file, the colour the load must give, and the text
    // a save of that colour must write.
    struct Case {
        const char* stored;
        Color loaded;
        const char* saved;
    };
    // The four colour lines of one file, in the order background, shadow, light and dark edge.
    const Case cases[4] = {
        {"-1", 0, "0"},
        {"-2147483648", 0, "0"},
        {"16777216", 0xFFFFFF, "16777215"},
        {"1193046", 0x123456, "1193046"},
    };
    // Line indexes matched to the cases by position, so cases[i] is written to and read from
    // colorLines[i].
    const int colorLines[4] = {SchemeLine::Background, SchemeLine::ShadowColor,
                               SchemeLine::LightEdgeColor, SchemeLine::DarkEdgeColor};
    // Starting from the lines of a default SchemeData keeps every other line valid, so only the
    // four colour lines can be odd.
    std::vector<std::string> lines = schemeFileLines(SchemeData{});
    for (int i = 0; i < 4; ++i)
        lines[colorLines[i]] = cases[i].stored;
    TempDir dir;
    writeSchemeLines(dir / "odd.tlc", lines);

    Design design;
    loadSchemeFile(dir / "odd.tlc", design, false, noFont);
    // Read in the same order as colorLines, so loaded[i] pairs with cases[i].
    const Color loaded[4] = {design.picture.background, design.picture.shadowColor,
                             design.picture.lightEdgeColor, design.picture.darkEdgeColor};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(loaded[i], cases[i].loaded) << cases[i].stored;

    // Saves the loaded design through schemeDataOf and schemeFileLines, then reads the raw lines
    // so the written colour text can be checked.
    writeSchemeLines(dir / "saved.tlc", schemeFileLines(schemeDataOf(design)));
    const std::vector<std::string> saved = readSchemeLines(dir / "saved.tlc");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(saved.at(colorLines[i]), cases[i].saved) << cases[i].stored;

    Design again;
    // A second load of the saved file must report nothing: the clamped values have to be written
    // in a form the load accepts.
    EXPECT_EQ(messageOf([&] { loadSchemeFile(dir / "saved.tlc", again, false, noFont); }), "");
    // Equality covers the whole design, not just the four colours, so the round trip may change
    // nothing else.
    EXPECT_EQ(again, design);
}

TEST(SchemeDesign, InterpolationIsALine31OnlyWhenItIsNotSrgb) {
    struct Case {
        ColorSpace space;
        std::size_t lines;
        const char* line31;
    };
    for (const Case& c : {Case{ColorSpace::Srgb, 30, ""}, Case{ColorSpace::Oklab, 31, "1"},
                          Case{ColorSpace::Oklch, 31, "2"}}) {
        Design design;
        design.interpolation = c.space;
        const std::vector<std::string> lines = schemeFileLines(schemeDataOf(design));
        // ASSERT rather than EXPECT: with a wrong count, lines[30] below could be out of range.
        ASSERT_EQ(lines.size(), c.lines);
        if (c.lines == 31) {
            EXPECT_EQ(lines[30], c.line31);
        }
        Design loaded;
        loaded.interpolation = ColorSpace::Oklch; // a load always sets it
        // The second argument names the scheme in messages; "s" is used throughout.
        loadSchemeLines(lines, "s", loaded, false, noFont);
        EXPECT_EQ(loaded.interpolation, c.space);
    }
    // A line 31 this program does not know reads as sRGB and does not fail the load.
    std::vector<std::string> lines = schemeFileLines(SchemeData{});
    // A 31st line that holds no known space number.
    lines.push_back("lab?");
    Design design;
    EXPECT_EQ(messageOf([&] { loadSchemeLines(lines, "s", design, false, noFont); }), "");
    EXPECT_EQ(design.interpolation, ColorSpace::Srgb);
}

// The animation is a line 32 only when it is on, after a line 31 that then is written for
// sRGB too; a file without it, or with a line 32 that cannot be read, loads it off.
TEST(SchemeDesign, TheAnimationIsALine32OnlyWhenItIsOn) {
    struct Case {
        const char* name;
        ColorSpace space;
        AnimationOptions animation;
        std::vector<std::string> lastLines; // from line 31 on
    };
    const Case cases[] = {
        {"still, sRGB", ColorSpace::Srgb, {false, 7, 300}, {}},
        {"still, OKLab", ColorSpace::Oklab, {false, 24, 80}, {"1"}},
        {"moving, sRGB", ColorSpace::Srgb, {true, 24, 80}, {"0", "24,80"}},
        {"moving, OKLCH", ColorSpace::Oklch, {true, 120, 20}, {"2", "120,20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Design design;
        design.interpolation = c.space;
        design.animation = c.animation;
        const std::vector<std::string> lines = schemeFileLines(schemeDataOf(design));
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 30, lines.end()), c.lastLines);
        Design loaded;
        loaded.animation = {true, 3, 30}; // a load always sets it
        loadSchemeLines(lines, "s", loaded, /*keepText=*/true, noFont);
        EXPECT_EQ(loaded.interpolation, c.space);
        // An animation that is off loads as the default AnimationOptions, so the 7 frames and 300
        // ms of the still sRGB case are not kept.
        EXPECT_EQ(loaded.animation, c.animation.on ? c.animation : AnimationOptions{});
    }

    const std::pair<const char*, AnimationOptions> line32s[] = {
        {"5,40", {true, 5, 40}},
        {"1,5000", {true, 2, 1000}}, // clamped to the ranges, as the channels are
        {"500,-1", {true, 120, 20}},
        {"24", {}},
        {"24,80,1", {}},
        {"fast", {}},
        {"", {}},
    };
    for (const auto& [line32, animation] : line32s) {
        SCOPED_TRACE(line32);
        std::vector<std::string> lines = schemeFileLines(SchemeData{});
        lines.insert(lines.end(), {"1", line32});
        Design design;
        EXPECT_EQ(messageOf([&] { loadSchemeLines(lines, "s", design, false, noFont); }), "");
        EXPECT_EQ(design.animation, animation);
        EXPECT_EQ(design.interpolation, ColorSpace::Oklab);
    }
}

// The bytes of a scheme file in code page 932: each line ended by CR LF.
std::string fileOf(const std::vector<std::string>& lines) {
    std::string bytes;
    // Each line is converted to code page 932 when it can be; a line that cannot be keeps its
    // UTF-8 bytes. Every line, the last included, gets CR LF.
    for (const std::string& line : lines)
        bytes += utf8ToCp932(line).value_or(line) + "\r\n";
    return bytes;
}

TEST(SchemeDesign, ADamagedFileLoadsNothingAndItsMessageNamesTheSchemeAndTheFault) {
    const std::vector<std::string> good = schemeFileLines(SchemeData{});
    // Builds the file bytes of the good lines with one line replaced, given its 0-based index.
    const auto edited = [&good](int index, const std::string& line) {
        std::vector<std::string> lines = good;
        lines[static_cast<std::size_t>(index)] = line;
        return fileOf(lines);
    };
    // Builds the file bytes of the first count good lines.
    const auto cut = [&good](std::size_t count) {
        return fileOf(std::vector<std::string>(good.begin(), good.begin() + count));
    };
    // 7 and 256 share no factor, so (i * 7 + 3) % 256 runs through all 256 byte values in every
    // 256 steps, and the 4096 bytes hold each value 16 times.
    std::string binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 7 + 3) % 256);
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;            // the window's
        std::string commandLineMessage; // the command line's
    };
    const Case cases[] = {
        {"an empty file", "",
         "配色「s」は壊れています（0行は20, 24, 30, 31, 32, 33行のどれでもありません）",
         "scheme s: expected 20, 24, 30, 31, 32 or 33 lines, found 0"},
        {"two lines", cut(2),
         "配色「s」は壊れています（2行は20, 24, 30, 31, 32, 33行のどれでもありません）",
         "scheme s: expected 20, 24, 30, 31, 32 or 33 lines, found 2"},
        {"27 lines", cut(27),
         "配色「s」は壊れています（27行は20, 24, 30, 31, 32, 33行のどれでもありません）",
         "scheme s: expected 20, 24, 30, 31, 32 or 33 lines, found 27"},
        {"34 lines",
         [&good] {
             std::vector<std::string> lines = good;
             lines.insert(lines.end(), {"0", "24,80", "FF0000, 0000FF", "0"});
             return fileOf(lines);
         }(),
         "配色「s」は壊れています（34行は20, 24, 30, 31, 32, 33行のどれでもありません）",
         "scheme s: expected 20, 24, 30, 31, 32 or 33 lines, found 34"},
        {"a 33rd line that is no stop list",
         [&good] {
             std::vector<std::string> lines = good;
             lines.insert(lines.end(), {"0", "-", "FF0000 60%, 0000FF 10%"});
             return fileOf(lines);
         }(),
         "配色「s」は壊れています（33行目 'FF0000 60%, 0000FF 1...' は色の並びではありません）",
         "scheme s line 33: expected a list of stops, found 'FF0000 60%, 0000FF 1...'"},
        {"a text file of another kind", "root:x:0:0:root:/root:/bin/bash\n",
         "配色「s」は壊れています（1行目 'root:x:0:0:root:/roo...' は [ ] "
         "で囲んだ見出しではありません）",
         "scheme s line 1: expected a label in brackets, found 'root:x:0:0:root:/roo...'"},
        {"a label moved by a line break in the text", edited(8, "Hello"),
         "配色「s」は壊れています（9行目 'Hello' は [ ] で囲んだ見出しではありません）",
         "scheme s line 9: expected a label in brackets, found 'Hello'"},
        {"a channel that is no number", edited(SchemeLine::Channels[1], "2x"),
         "配色「s」は壊れています（11行目 '2x' は整数ではありません）",
         "scheme s line 11: expected a number, found '2x'"},
        {"the last colour, after everything else loaded", edited(SchemeLine::DarkEdgeColor, ""),
         "配色「s」は壊れています（30行目 '' は整数ではありません）",
         "scheme s line 30: expected a number, found ''"},
        {"4 KiB of binary in a number line, quoted short with its controls escaped",
         edited(SchemeLine::SizeIndex, "\x01\x1b[2J" + std::string(4096, '9')),
         "配色「s」は壊れています（5行目 '\\x01\\x1B[2J999999999999999...' は整数ではありません）",
         "scheme s line 5: expected a number, found '\\x01\\x1B[2J999999999999999...'"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(dir / "s.tlc", c.bytes);
        Design design;
        // The target starts away from a default design, the automatic Center mode included, so a
        // load that reset any part before failing would show in the check below.
        design.text = "mine";
        design.autoMode = AutoStopMode::AutoCenter;
        design = withChannel(design, Stop::Left, 0, 7);
        const Design before = design;
        try {
            loadSchemeFile(dir / "s.tlc", design, false, noFont);
            // Reached only when the load threw nothing.
            ADD_FAILURE() << "loaded";
        } catch (const DamagedSchemeError& error) {
            EXPECT_EQ(error.what(), c.message);
            EXPECT_EQ(error.commandLineMessage(), c.commandLineMessage);
        }
        EXPECT_EQ(design, before) << "nothing changes, the automatic Center included";
    }

    // A file of the byte pattern above. Only the start of its message is fixed, and the quoting
    // must keep the whole message under 200 bytes.
    writeBytes(dir / "random.tlc", binary);
    Design design;
    const Design before = design;
    const std::string message =
        messageOf([&] { loadSchemeFile(dir / "random.tlc", design, false, noFont); });
    // rfind from position 0 can only match at the start, so this checks a prefix.
    EXPECT_EQ(message.rfind("配色「random」は壊れています（1行目 '", 0), 0) << message;
    EXPECT_LT(message.size(), 200u);
    EXPECT_EQ(design, before);
}

TEST(SchemeDesign, SoundFilesOfEveryLengthLoad) {
    SchemeData data;
    data.text = "ok";
    data.interpolationNumber = 2;
    data.animated = true;
    data.frames = 5;
    data.frameMs = 40;
    const std::vector<std::string> full = schemeFileLines(data);
    ASSERT_EQ(full.size(), 32u);
    TempDir dir;
    for (const std::size_t count : {20u, 24u, 30u, 31u, 32u}) {
        SCOPED_TRACE(count);
        writeBytes(dir / "s.tlc", fileOf({full.begin(), full.begin() + count}));
        Design design;
        design.autoMode = AutoStopMode::Rainbow;
        EXPECT_EQ(messageOf([&] { loadSchemeFile(dir / "s.tlc", design, false, noFont); }), "");
        EXPECT_EQ(design.text, "ok");
        EXPECT_EQ(design.autoMode, AutoStopMode::None);
        EXPECT_EQ(design.interpolation, count >= 31 ? ColorSpace::Oklch : ColorSpace::Srgb);
        EXPECT_EQ(design.animation.on, count == 32);
    }
}

} // namespace
} // namespace tintlace
