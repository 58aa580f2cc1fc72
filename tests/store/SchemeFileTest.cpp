/*
 * Tests the storage layer under designs. schemeFileLines turns SchemeData into lines,
 * writeSchemeLines and readSchemeLines move lines to and from a file, and schemeLine,
 * schemeNumber, strToInt and parseDecimalInt read single lines. A file is written in code page 932
 * with CR LF ends; when some text is beyond the code page, the whole file is written in UTF-8
 * after a byte order mark. A read accepts both forms and any line end. A write replaces the old
 * file whole or leaves it as it was, and writes and reads refuse anything but a regular file.
 */
#include "StoreTestSupport.h"

#include "platform/UserError.h"
#include "store/DecimalInt.h"
#include "store/FileIo.h"
#include "store/SchemeFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace tintlace {
namespace {

using testing::FileSizeLimit;
using testing::messageOf;
using testing::readBytes;
using testing::TempDir;
using testing::Watchdog;
using testing::writeBytes;

// A scheme with each field set: text and font name in code page 932, and colours as numbers.
// makeColor(1, 2, 3) is written as 197121, that is 1 + 2 × 256 + 3 × 65536, so the first argument
// is the low byte.
SchemeData sampleScheme() {
    SchemeData s;
    s.text = "赤い字";
    s.fontName = "ＭＳ Ｐゴシック";
    s.sizeIndex = 3;
    s.bold = true;
    s.italic = false;
    s.background = makeColor(1, 2, 3);
    s.channels = {255, 0, 0, 0, 255, 0, 0, 0, 255};
    s.patternNumber = 2;
    s.styleNumber = 4;
    s.amountIndex = 5;
    s.shadow = false;
    s.shadowColor = 8421504;
    s.edge = true;
    s.lightEdgeColor = 16777215;
    s.darkEdgeColor = 6316128;
    return s;
}

// Checks the exact bytes of the 30 lines. The two thousand bytes written first must be gone, so
// the shorter new file is not laid over the old one.
TEST(SchemeFile, SavedBytesAreTheThirtyLinesInCp932WithCrLf) {
    TempDir dir;
    const std::string path = dir / "sample.tlc";
    writeBytes(path, std::string(2000, 'z')); // an older, longer file is replaced whole
    writeSchemeLines(path, schemeFileLines(sampleScheme()));

    // The field lines follow in file order under their labels: text, font, size index 3, bold 1,
    // italic 0, background, the nine channels as three labelled groups of three, pattern 2, style
    // 4, amount 5, shadow 0, shadow colour, edge 1 and the two edge colours.
    const std::string expected =
        // [Tintlace v1.65色設定ファイル（※行位置を変えないで下さい）]
        "[Tintlace v1.65\x90\x46\x90\xdd\x92\xe8\x83\x74\x83\x40\x83\x43\x83\x8b\x81\x69\x81\xa6"
        "\x8d\x73\x88\xca\x92\x75\x82\xf0\x95\xcf\x82\xa6\x82\xc8\x82\xa2\x82\xc5\x89\xba\x82\xb3"
        "\x82\xa2\x81\x6a]\r\n"
        "[\x95\x5c\x8e\xa6\x82\xb7\x82\xe9\x95\xb6\x8e\x9a\x97\xf1]\r\n" // [表示する文字列]
        "\x90\xd4\x82\xa2\x8e\x9a\r\n"
        "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e\r\n"
        "3\r\n"
        "1\r\n"
        "0\r\n"
        "197121\r\n"
        "[Left\x90\x46(RGB)]\r\n" // [Left色(RGB)]
        "255\r\n0\r\n0\r\n"
        "[Center\x90\x46(RGB)]\r\n"
        "0\r\n255\r\n0\r\n"
        "[Right\x90\x46(RGB)]\r\n"
        "0\r\n0\r\n255\r\n"
        // [パターン番号＆スタイル番号]
        "[\x83\x70\x83\x5e\x81\x5b\x83\x93\x94\xd4\x8d\x86\x81\x95\x83\x58\x83\x5e\x83\x43\x83\x8b"
        "\x94\xd4\x8d\x86]\r\n"
        "2\r\n"
        "4\r\n"
        "5\r\n"
        // [グラフィック形式オプション]
        "[\x83\x4f\x83\x89\x83\x74\x83\x42\x83\x62\x83\x4e\x8c\x60\x8e\xae\x83\x49\x83\x76\x83\x56"
        "\x83\x87\x83\x93]\r\n"
        "0\r\n"
        "8421504\r\n"
        "1\r\n"
        "16777215\r\n"
        "6316128\r\n";
    EXPECT_EQ(readBytes(path), expected);
}

TEST(SchemeFile, AmountLineHoldsSixForNoStyle) {
    struct Case {
        const char* name;
        int style;
        int amount;
        const char* line24;
    };
    const Case cases[] = {
        {"NoStyle ignores the amount list", 0, 2, "6"},
        {"Big keeps the amount", 3, 2, "2"},
        {"Top with the first amount", 5, 0, "0"},
    };
    for (const Case& c : cases) {
        SchemeData scheme = sampleScheme();
        scheme.styleNumber = c.style;
        scheme.amountIndex = c.amount;
        // at throws on an index past the end instead of reading beyond the vector.
        EXPECT_EQ(schemeFileLines(scheme).at(SchemeLine::Amount), c.line24) << c.name;
    }
}

// Each CR or LF inside the text or the font name is written as one blank. So "a\r\nb" becomes "a
// b" with two blanks, the file still has 30 lines, and the last colour stays on its own line.
TEST(SchemeFile, LineBreaksInsideTextCannotShiftTheLines) {
    SchemeData scheme = sampleScheme();
    scheme.text = "a\r\nb";
    scheme.fontName = "F\no";
    std::vector<std::string> lines = schemeFileLines(scheme);
    TempDir dir;
    writeSchemeLines(dir / "x.tlc", lines);
    std::vector<std::string> read = readSchemeLines(dir / "x.tlc");
    ASSERT_EQ(read.size(), 30u);
    EXPECT_EQ(read[SchemeLine::Text], "a  b");
    EXPECT_EQ(read[SchemeLine::FontName], "F o");
    EXPECT_EQ(read[SchemeLine::DarkEdgeColor], "6316128");
}

// Splitting rules: CR LF is one end, and a lone CR or a lone LF is one end each, so LF followed by
// CR is two ends with an empty line between. A last line without an end still counts. An empty
// file has no lines, and a lone CR LF gives one empty line.
TEST(SchemeFile, ReadSplitsAtEveryKindOfLineEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A byte that is not code page 932 reads as U+FFFD, one per bad byte, so \xff\xfe gives two.
    // The third line stands where the text line goes, and there the bad byte is dropped instead.
    // The pair 0x95 0x5C reads as one character, though 0x5C alone would be a backslash.
    const Case cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"mixed, last line without an end", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"empty lines kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"LF then CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"empty file", "", {}},
        {"one empty line", "\r\n", {""}},
        {"bytes that are not CP932 become U+FFFD, and are left out of the text line",
         "\x81\r\n\xff\xfe\r\na\xff",
         {"\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD", "a"}},
        {"code page 932 read as UTF-8", "\x95\x5c\r\n", {"表"}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        writeBytes(dir / "case.tlc", c.bytes);
        EXPECT_EQ(readSchemeLines(dir / "case.tlc"), c.lines) << c.name;
    }
}

// A text outside code page 932 makes the whole file UTF-8. The file starts with EF BB BF, and the
// labels and the font name are written in UTF-8 too. Reading the file gives back the same lines.
TEST(SchemeFile, TextBeyondTheCodePageMakesTheWholeFileUtf8WithAMark) {
    TempDir dir;
    const std::string path = dir / "emoji.tlc";
    SchemeData scheme = sampleScheme();
    scheme.text = "¥100 \U0001F44D\U0001F3FD é";
    const std::vector<std::string> lines = schemeFileLines(scheme);
    writeSchemeLines(path, lines);
    const std::string bytes = readBytes(path);
    ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(bytes.find("[表示する文字列]\r\n¥100 \U0001F44D\U0001F3FD é\r\nＭＳ Ｐゴシック\r\n"),
              std::string::npos)
        << "labels and the font name in UTF-8 too";
    EXPECT_EQ(readSchemeLines(path), lines);

    // A font name beyond the code page does the same.
    scheme = sampleScheme();
    // A font name outside the code page switches the file to UTF-8 in the same way.
    scheme.fontName = "나눔고딕";
    writeSchemeLines(path, schemeFileLines(scheme));
    EXPECT_EQ(readBytes(path).substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(readSchemeLines(path).at(SchemeLine::FontName), "나눔고딕");
}

// In a UTF-8 file, a broken sequence fails the whole read with an encoding message; here it is the
// first two bytes of a four-byte sequence. A code page 932 read would give U+FFFD instead.
TEST(SchemeFile, Utf8FileWithBadBytesIsRefusedWhole) {
    TempDir dir;
    const std::string path = dir / "bad.tlc";
    writeBytes(path, "\xEF\xBB\xBF[x]\r\n[x]\r\nok\xF0\x9F\r\n");
    EXPECT_EQ(messageOf([&] { readSchemeLines(path); }),
              "ファイル " + path + " の文字コードが正しくありません");
}

// Files of 20, 24 and 30 lines read with every line at its own index: the last channel, 255, is
// found at Channels[8] in all three. The amount is read only from files at least
// SchemeLinesWithPattern lines long. In a shorter file, asking for the Pattern line throws with
// its index, 21.
TEST(SchemeFile, OlderShorterFilesReadWithTheirLinesInPlace) {
    // Earlier versions wrote 20 lines (up to the Right colour) or 24 (up to the amount).
    const std::vector<std::string> full = schemeFileLines(sampleScheme());
    TempDir dir;
    for (std::size_t count : {20u, 24u, 30u}) {
        // Built by hand, so the file holds exactly count lines.
        std::string bytes;
        for (std::size_t i = 0; i < count; ++i)
            bytes += full[i] + "\r\n";
        writeBytes(dir / "old.tlc", bytes);
        std::vector<std::string> lines = readSchemeLines(dir / "old.tlc");
        ASSERT_EQ(lines.size(), count);
        EXPECT_EQ(schemeNumber(lines, SchemeLine::Channels[8]), 255) << count;
        if (count >= SchemeLinesWithPattern)
            EXPECT_EQ(schemeNumber(lines, SchemeLine::Amount), 5) << count;
        else
            EXPECT_EQ(messageOf([&] { schemeNumber(lines, SchemeLine::Pattern); }),
                      "リストのインデックスが範囲を超えています (21)");
    }
}

// Each action must fail with its exact message. The file cases name the path and the reason, the
// line cases report the index asked for (even -1), and the number cases quote the line. A number
// line must be plain ASCII digits: trailing letters, U+FFFD, full-width digits, a leading blank
// and an empty line all fail.
TEST(SchemeFile, EveryFailureCarriesItsMessage) {
    TempDir dir;
    writeBytes(dir / "plain", "a file, not a folder");
    std::filesystem::create_directory(dir / "folder.tlc");
    const std::vector<std::string> twelve(12, "0");
    const std::vector<std::string> badNumbers = {"12a", "\xEF\xBF\xBD", "１２", " 1", ""};

    struct Case {
        const char* name;
        std::function<void()> action;
        std::string message;
    };
    const Case cases[] = {
        {"open a missing file", [&] { readSchemeLines(dir / "none.tlc"); },
         "ファイル " + dir / "none.tlc" +
             " は開けません: そのようなファイルやフォルダはありません"},
        {"open a folder", [&] { readSchemeLines(dir / "folder.tlc"); },
         "ファイル " + dir / "folder.tlc" + " は開けません: 通常のファイルではありません"},
        {"create in a folder that cannot exist",
         [&] { writeSchemeLines(dir / "plain/x.tlc", {"1"}); },
         "ファイル " + dir / "plain/x.tlc" +
             " を作成できません: パスの途中がフォルダではありません"},
        {"create over a folder", [&] { writeSchemeLines(dir / "folder.tlc", {"1"}); },
         "ファイル " + dir / "folder.tlc" + " を作成できません: フォルダです"},
        {"create with a name too long for the file system",
         [&] { writeSchemeLines(dir / (std::string(300, 'n') + ".tlc"), {"1"}); },
         "ファイル " + dir / (std::string(300, 'n') + ".tlc") +
             " を作成できません: ファイル名が長すぎます"},
        {"line missing from a short file", [&] { schemeNumber(twelve, 13); },
         "リストのインデックスが範囲を超えています (13)"},
        {"negative line", [&] { schemeLine(twelve, -1); },
         "リストのインデックスが範囲を超えています (-1)"},
        {"letters after digits", [&] { schemeNumber(badNumbers, 0); },
         "'12a' は整数ではありません"},
        {"a damaged byte, read as a replacement character", [&] { schemeNumber(badNumbers, 1); },
         "'\xEF\xBF\xBD' は整数ではありません"},
        {"full-width digits", [&] { schemeNumber(badNumbers, 2); }, "'１２' は整数ではありません"},
        {"leading blank", [&] { schemeNumber(badNumbers, 3); }, "' 1' は整数ではありません"},
        {"empty line", [&] { schemeNumber(badNumbers, 4); }, "'' は整数ではありません"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageOf(c.action), c.message) << c.name;
    // The failed create below a plain file leaves nothing behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "plain/x.tlc"));
}

// With writes capped at 64 bytes, the longer new file cannot be written whole. The old bytes must
// stay unchanged, and the folder must hold only the old file, so whatever the write used in
// between is removed again.
TEST(SchemeFile, AFailedSaveLeavesTheOldFileExactlyAsItWas) {
    TempDir dir;
    const std::string path = dir / "keep.tlc";
    writeSchemeLines(path, schemeFileLines(sampleScheme()));
    const std::string old = readBytes(path);
    SchemeData changed = sampleScheme();
    changed.text = "changed";
    std::string message;
    {
        // The limit is scoped to this block, so the read-back below is not capped.
        FileSizeLimit limit(64); // the new file is longer: its write stops half-way
        message = messageOf([&] { writeSchemeLines(path, schemeFileLines(changed)); });
    }
    EXPECT_EQ(message, "ファイル " + path + " を作成できません: ファイルが大きすぎます");
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file may stay behind";
}

// Three paths that are not ordinary files of an allowed size: a named pipe, a link to /dev/zero,
// and a file just over MaxStoredFileBytes. Reads refuse all three. Writes refuse the pipe and the
// link, which stay as they were, and the folder then holds exactly these three entries.
TEST(SchemeFile, PipesDevicesAndHugeFilesAreNeitherReadNorReplaced) {
    Watchdog watchdog(10); // a read that waits on the pipe ends the run here
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe.tlc").c_str(), 0666), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.tlc");
    std::string huge;
    // Grows by three bytes at a time until past the limit, so the file ends at most three bytes
    // over it.
    while (huge.size() <= MaxStoredFileBytes)
        huge += "0\r\n";
    writeBytes(dir / "huge.tlc", huge);
    for (const char* name : {"pipe.tlc", "zero.tlc"}) {
        const std::string path = dir / name;
        EXPECT_EQ(messageOf([&] { readSchemeLines(path); }),
                  "ファイル " + path + " は開けません: 通常のファイルではありません");
    }
    EXPECT_EQ(messageOf([&] { readSchemeLines(dir / "huge.tlc"); }),
              "ファイル " + dir / "huge.tlc" + " は開けません: 上限の 1 MiB を超えています")
        << "the limit says it is one";
    for (const char* name : {"pipe.tlc", "zero.tlc"}) {
        const std::string path = dir / name;
        EXPECT_EQ(messageOf([&] { writeSchemeLines(path, {"1"}); }),
                  "ファイル " + path + " を作成できません: 通常のファイルではありません");
    }
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.tlc"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "zero.tlc"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3)
        << "no temporary file may stay behind";
}

// parseDecimalInt returns nullopt and strToInt throws UserError for the same texts. Accepted: one
// optional sign, then decimal digits, leading zeros allowed, within int range. Refused: a value
// one past either end, empty text, a bare sign, two signs, a blank, a fraction, and a hexadecimal
// or other prefix.
TEST(StrToInt, AcceptsOnlyASignedDecimalWithinIntRange) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // The lowest value is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int; -2147483648 would negate a wider type.
    const Case cases[] = {
        {"0", 0},
        {"255", 255},
        {"300", 300},
        {"-7", -7},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"$10", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseDecimalInt(c.text), c.value) << '"' << c.text << '"';
        if (c.value)
            EXPECT_EQ(strToInt(c.text), *c.value) << c.text;
        else
            EXPECT_THROW(strToInt(c.text), UserError) << c.text;
    }
}

// Pattern numbers 0 to 3 and style numbers 0 to 5 each map to one kind. Any other number,
// negatives included, gives the kind of number 0: Gradation or NoStyle.
TEST(SchemeNumbers, UnknownNumbersFallBackToTheFirstButton) {
    struct Case {
        int number;
        PatternKind pattern;
        StyleKind style;
    };
    const Case cases[] = {
        {0, PatternKind::Gradation, StyleKind::NoStyle},
        {1, PatternKind::Impact, StyleKind::Impact},
        {2, PatternKind::ThreeColorNeon, StyleKind::Small},
        {3, PatternKind::TwoColorNeon, StyleKind::Big},
        {4, PatternKind::Gradation, StyleKind::Wide},
        {5, PatternKind::Gradation, StyleKind::Top},
        {6, PatternKind::Gradation, StyleKind::NoStyle},
        {7, PatternKind::Gradation, StyleKind::NoStyle},
        {9, PatternKind::Gradation, StyleKind::NoStyle},
        {-1, PatternKind::Gradation, StyleKind::NoStyle},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(patternFromNumber(c.number), c.pattern) << c.number;
        EXPECT_EQ(styleFromNumber(c.number), c.style) << c.number;
    }
}

} // namespace
} // namespace tintlace
