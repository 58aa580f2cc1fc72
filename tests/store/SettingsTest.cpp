/*
 * Tests the ini layer and the settings file built on it. iniValue and withIniValue read and change
 * one entry in ini text. readSettings turns a file into a Settings, leaving each missing or
 * unreadable value at its default, and writeSettings changes only the entries it owns.
 * writeSettings must give the bytes that fourteen single-entry IniFile writes in a fixed order
 * would give, replace the file in one step, and leave it untouched on failure. Pipes, devices,
 * folders and files over MaxStoredFileBytes read as missing and are never replaced.
 */
#include "StoreTestSupport.h"

#include "store/FileIo.h"
#include "store/IniFile.h"
#include "store/IniText.h"
#include "store/Settings.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace tintlace {
namespace {

using testing::FileSizeLimit;
using testing::messageOf;
using testing::readBytes;
using testing::TempDir;
using testing::Watchdog;
using testing::writeBytes;

// ---- ini text -------------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    const char* section;
    const char* key;
    // nullopt: the lookup must find no value.
    std::optional<std::string> expected;
};

// Reading rules traced on one text. Section and key names match without regard to case or
// surrounding blanks, and values lose surrounding blanks and enclosing quotes. A line starting
// with ; is no entry. Only the first section of a name is searched, so "[ option ]" is found for
// Option and AutoRight in the later [Option] is not. Stray, before any section, belongs to none.
TEST(IniText, FindsValuesByTheReadingRules) {
    const std::string text = "; X=99\r\n"
                             "Stray=9\r\n"
                             "[Position]\r\n"
                             "  x = 12  \r\n"
                             "Y=\"34\"\r\n"
                             "[ option ]\r\n"
                             "OnlyLeft=1\r\n"
                             ";AutoCenter=1\r\n"
                             "[Option]\r\n"
                             "AutoRight=1\r\n";
    const ReadCase cases[] = {
        {"key case and blanks ignored", "POSITION", "X", "12"},
        {"enclosing quotes removed", "Position", "Y", "34"},
        {"section case and blanks ignored", "Option", "OnlyLeft", "1"},
        {"a comment is no entry", "Option", "AutoCenter", std::nullopt},
        {"a repeated section is not searched", "Option", "AutoRight", std::nullopt},
        {"a key of another section", "Position", "OnlyLeft", std::nullopt},
        {"a missing section", "GrpOption", "UsePNG", std::nullopt},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(iniValue(text, c.section, c.key), c.expected) << c.name;
}

struct WriteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* after;
};

// Every case writes 7 under one key. An existing key is replaced on its own line, spelled as
// written (K for k). A new key goes after the section's last entry and before its blank line, and
// a missing section is appended after a blank line. The text's own line ends are followed, LF when
// it has none, and a last line without an end gets one before anything is added.
TEST(IniText, ChangesOneEntryAndKeepsEverythingElse) {
    const WriteCase cases[] = {
        {"empty text", "", "S", "K", "[S]\nK=7\n"},
        {"existing key replaced where it stands, CR LF kept", "[S]\r\nk=1\r\nm=2\r\n", "S", "K",
         "[S]\r\nK=7\r\nm=2\r\n"},
        {"new key after the section's last entry, before its blank line", "[S]\nk=1\n\n[B]\nz=0\n",
         "S", "n", "[S]\nk=1\nn=7\n\n[B]\nz=0\n"},
        {"new key in an empty section", "[S]\n[B]\n", "S", "k", "[S]\nk=7\n[B]\n"},
        {"new section at the end after a blank line", "[A]\nk=1\n", "S", "k",
         "[A]\nk=1\n\n[S]\nk=7\n"},
        {"text without a final line end", "[S]\nk=1", "S", "n", "[S]\nk=1\nn=7\n"},
        {"unknown lines and sections kept", "; top\n[S]\nnot an entry\nk=1\n[Other]\nfoo = bar\n",
         "S", "k", "; top\n[S]\nnot an entry\nk=7\n[Other]\nfoo = bar\n"},
        {"new section after a last line ending in a lone CR, LF text", "[A]\nk=1\r", "S", "k",
         "[A]\nk=1\r\r[S]\nk=7\n"},
        {"new section after a last line ending in a lone CR, CR LF text", "[A]\r\nk=1\r", "S", "k",
         "[A]\r\nk=1\r\r\n[S]\r\nk=7\r\n"},
        {"new key before a blank line, lone CR text", "[S]\rk=1\n\n[B]", "S", "n",
         "[S]\rk=1\nn=7\n\n[B]"},
    };
    for (const WriteCase& c : cases) {
        const std::string after = withIniValue(c.before, c.section, c.key, "7");
        EXPECT_EQ(after, c.after) << c.name;
        // Reading the result back must find the value, so each placement agrees with the reading
        // rules.
        EXPECT_EQ(iniValue(after, c.section, c.key), "7") << c.name;
    }
}

// ---- settings file --------------------------------------------------------------------------

Settings allChanged() {
    // Every field is set away from the default listed in the next test, except autoCenter, which
    // stays false as by default.
    Settings s;
    s.x = -1280;
    s.y = -4;
    s.rainbow = true;
    s.autoCenter = false;
    s.rightFollowsLeft = true;
    s.markup.linePerChar = true;
    s.markup.finalBreak = false;
    s.markup.lowerCaseTags = false;
    s.markup.comment = true;
    s.markup.noQuotes = true;
    s.markup.usePoints = true;
    s.png = false;
    s.hexValues = false;
    s.colorCodes = true;
    return s;
}

// Reading a missing file gives the defaults and must not create the file.
TEST(Settings, NoFileGivesTheDefaultsAndCreatesNothing) {
    TempDir dir;
    const Settings expected{.x = 0,
                            .y = 0,
                            .rainbow = false,
                            .autoCenter = false,
                            .rightFollowsLeft = false,
                            .markup = {.linePerChar = false,
                                       .finalBreak = true,
                                       .lowerCaseTags = true,
                                       .comment = false,
                                       .noQuotes = false,
                                       .usePoints = false},
                            .png = true,
                            .hexValues = true,
                            .colorCodes = false};
    EXPECT_EQ(readSettings(dir / "tintlace.ini"), expected);
    EXPECT_FALSE(std::filesystem::exists(dir / "tintlace.ini"));
}

// Each value is read as an integer, and a flag is true for any non-zero one. X=abc and
// UseQuotation=1.0 are no integers and keep their defaults, 0 and false. The empty ReturnLast and
// Small=yes keep true. OnlyLeft=2 and Comment=-1 give true, Use16=0 clears hexValues, and Y gives
// -30.
TEST(Settings, UnreadableValuesCountAsMissingAndNonZeroIsChecked) {
    TempDir dir;
    writeBytes(dir / "tintlace.ini", "[Position]\n"
                                     "X=abc\n"
                                     "Y=-30\n"
                                     "[Option]\n"
                                     "OnlyLeft=2\n"
                                     "AutoRight=1\n"
                                     "Use16=0\n"
                                     "[TagOption]\n"
                                     "ReturnLast=\n"
                                     "Small=yes\n"
                                     "Comment=-1\n"
                                     "UseQuotation=1.0\n");
    Settings expected;
    expected.y = -30;
    expected.rainbow = true;
    expected.rightFollowsLeft = true;
    expected.hexValues = false;
    expected.markup.comment = true;
    EXPECT_EQ(readSettings(dir / "tintlace.ini"), expected);
}

// From no file, sections and keys come in the order writeEntryByEntry below writes them, so Use16
// and ColorValue, written last, end [Option]. Sections are parted by a blank line, lines end in
// LF, and flags are written as 1 or 0.
TEST(Settings, FileWrittenFromNothing) {
    TempDir dir;
    writeSettings(dir / "tintlace.ini", allChanged());
    EXPECT_EQ(readBytes(dir / "tintlace.ini"), "[Position]\n"
                                               "X=-1280\n"
                                               "Y=-4\n"
                                               "\n"
                                               "[Option]\n"
                                               "OnlyLeft=1\n"
                                               "AutoCenter=0\n"
                                               "AutoRight=1\n"
                                               "Use16=0\n"
                                               "ColorValue=1\n"
                                               "\n"
                                               "[TagOption]\n"
                                               "Return=1\n"
                                               "ReturnLast=0\n"
                                               "Small=0\n"
                                               "Comment=1\n"
                                               "UseQuotation=1\n"
                                               "\n"
                                               "[SCCOption]\n"
                                               "UsePoint=1\n"
                                               "\n"
                                               "[GrpOption]\n"
                                               "UsePNG=0\n");
    EXPECT_EQ(readSettings(dir / "tintlace.ini"), allChanged());
}

// The hand-written comment, the foreign key Quality and the [Plugins] section stay, and [option]
// in lower case is taken as Option. OnlyLeft=2 reads as true and is rewritten in place as 1,
// ColorValue=1 stays, and Option's missing keys follow its last entry. Sections not yet in the
// file are appended, each after a blank line, with CR LF as the file already used.
TEST(Settings, RewritingKeepsForeignLinesAndReplacesKeysWhereTheyStand) {
    TempDir dir;
    writeBytes(dir / "tintlace.ini", "; written by hand\r\n"
                                     "[GrpOption]\r\n"
                                     "UsePNG=0\r\n"
                                     "Quality=high\r\n"
                                     "\r\n"
                                     "[Plugins]\r\n"
                                     "name=x\r\n"
                                     "[option]\r\n"
                                     "ColorValue=1\r\n"
                                     "OnlyLeft=2\r\n");
    Settings settings = readSettings(dir / "tintlace.ini");
    EXPECT_TRUE(settings.rainbow);
    writeSettings(dir / "tintlace.ini", settings);
    EXPECT_EQ(readBytes(dir / "tintlace.ini"), "; written by hand\r\n"
                                               "[GrpOption]\r\n"
                                               "UsePNG=0\r\n"
                                               "Quality=high\r\n"
                                               "\r\n"
                                               "[Plugins]\r\n"
                                               "name=x\r\n"
                                               "[option]\r\n"
                                               "ColorValue=1\r\n"
                                               "OnlyLeft=1\r\n"
                                               "AutoCenter=0\r\n"
                                               "AutoRight=0\r\n"
                                               "Use16=1\r\n"
                                               "\r\n"
                                               "[Position]\r\n"
                                               "X=0\r\n"
                                               "Y=0\r\n"
                                               "\r\n"
                                               "[TagOption]\r\n"
                                               "Return=0\r\n"
                                               "ReturnLast=1\r\n"
                                               "Small=1\r\n"
                                               "Comment=0\r\n"
                                               "UseQuotation=0\r\n"
                                               "\r\n"
                                               "[SCCOption]\r\n"
                                               "UsePoint=0\r\n");
}

// The fourteen entries written one at a time, each a replacement of the whole file: the bytes
// writeSettings must give.
void writeEntryByEntry(const std::string& path, const Settings& s) {
    // The order of the calls fixes where new sections and keys land, so writeSettings must place
    // them in this same order.
    IniFile ini(path);
    ini.writeInteger("Position", "X", s.x);
    ini.writeInteger("Position", "Y", s.y);
    ini.writeBool("Option", "OnlyLeft", s.rainbow);
    ini.writeBool("Option", "AutoCenter", s.autoCenter);
    ini.writeBool("Option", "AutoRight", s.rightFollowsLeft);
    ini.writeBool("TagOption", "Return", s.markup.linePerChar);
    ini.writeBool("TagOption", "ReturnLast", s.markup.finalBreak);
    ini.writeBool("TagOption", "Small", s.markup.lowerCaseTags);
    ini.writeBool("TagOption", "Comment", s.markup.comment);
    ini.writeBool("TagOption", "UseQuotation", s.markup.noQuotes);
    ini.writeBool("SCCOption", "UsePoint", s.markup.usePoints);
    ini.writeBool("GrpOption", "UsePNG", s.png);
    ini.writeBool("Option", "Use16", s.hexValues);
    ini.writeBool("Option", "ColorValue", s.colorCodes);
}

// The default Settings and allChanged are each written over every starting text twice: once entry
// by entry and once by writeSettings. The two files must be byte-equal and must read back to the
// written settings. The starting texts vary line ends, case, quotes, repeated sections, comments,
// a byte order mark and keys outside any section.
TEST(Settings, WrittenAtOnceWithTheBytesOfEntryByEntryWrites) {
    struct Case {
        const char* name;
        std::optional<std::string> before; // nullopt: no file
    };
    const Case cases[] = {
        {"no file", std::nullopt},
        {"empty file", ""},
        {"blank lines only", "\n\n"},
        {"every key present, CR LF", "[Position]\r\nX=1\r\nY=2\r\n[Option]\r\nOnlyLeft=0\r\n"
                                     "AutoCenter=1\r\nAutoRight=0\r\nUse16=1\r\nColorValue=0\r\n"
                                     "[TagOption]\r\nReturn=0\r\nReturnLast=1\r\nSmall=1\r\n"
                                     "Comment=0\r\nUseQuotation=0\r\n[SCCOption]\r\nUsePoint=0\r\n"
                                     "[GrpOption]\r\nUsePNG=1\r\n"},
        {"foreign sections and keys between ours", "; by hand\r\n[GrpOption]\r\nUsePNG=0\r\n"
                                                   "Quality=high\r\n\r\n[Plugins]\r\nname=x\r\n"
                                                   "[option]\r\nColorValue=1\r\n"},
        {"lone CR line ends", "[Position]\rX=1\r"},
        {"mixed line ends, no final one", "[Option]\r\nUse16=0\n[Mine]\rk=v"},
        {"no final line end after a key", "[GrpOption]\nUsePNG=0"},
        {"names in other case, blanks, quotes, a repeated section",
         "[ position ]\n x = \"5\" \n[Option]\nOnlyLeft=1\n[Option]\nAutoRight=1\n"},
        {"comments that look like keys", "; X=1\n# Y=2\n[TagOption]\n;Return=1\n#Small=0\n"},
        {"blank lines inside and after sections", "[Position]\n\nX=3\n\n\n[Mine]\n\n"},
        {"byte order mark and CP932 bytes", "\xEF\xBB\xBF[Position]\nX=1\n[Mine]\nname=\x93\xFA\n"},
        {"keys outside any section", "X=9\nUsePNG=0\n[Position]\n"},
    };
    const Settings values[] = {Settings{}, allChanged()};
    for (const Case& c : cases) {
        for (const Settings& settings : values) {
            SCOPED_TRACE(c.name);
            TempDir dir;
            // With no starting text, neither file exists before the write.
            if (c.before) {
                writeBytes(dir / "old.ini", *c.before);
                writeBytes(dir / "new.ini", *c.before);
            }
            writeEntryByEntry(dir / "old.ini", settings);
            writeSettings(dir / "new.ini", settings);
            EXPECT_EQ(readBytes(dir / "new.ini"), readBytes(dir / "old.ini"));
            EXPECT_EQ(readSettings(dir / "new.ini"), settings);
        }
    }
}

// Watches the folder for files created or moved in. Exactly one event naming tintlace.ini means
// the new content arrives under that name once, however it was built beforehand.
TEST(Settings, TheFileIsReplacedOnce) {
    TempDir dir;
    const std::string path = dir / "tintlace.ini";
    writeBytes(path, "[Position]\nX=5\n");
    // inotify_init1 gives a non-blocking descriptor closed on exec; if it or the watch cannot be
    // set up, the test is skipped.
    const int events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (events < 0 || ::inotify_add_watch(events, dir.path().c_str(), IN_MOVED_TO | IN_CREATE) < 0)
        GTEST_SKIP() << "no inotify here";
    writeSettings(path, allChanged());
    int replacements = 0;
    alignas(inotify_event) char buffer[4096];
    // The descriptor is non-blocking, so read returns -1 once the queue is empty and the loop
    // ends.
    for (ssize_t n; (n = ::read(events, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // The new file arrives by a rename or by a link under the file's own name.
            replacements += event->len > 0 && std::string(event->name) == "tintlace.ini";
            // Each record is the fixed inotify_event header followed by len bytes of name, so the
            // next record starts that far on.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(events);
    EXPECT_EQ(replacements, 1);
    EXPECT_EQ(readSettings(path), allChanged());
}

// A path below a plain file cannot be written. The message names the reason, and reading the same
// path gives the defaults.
TEST(Settings, WriteIntoAFolderThatCannotExistFails) {
    TempDir dir;
    writeBytes(dir / "plain", "a file, not a folder");
    const std::string path = dir / "plain/tintlace.ini";
    EXPECT_EQ(messageOf([&] { writeSettings(path, Settings{}); }),
              path + " に書き込めません: パスの途中がフォルダではありません");
    EXPECT_EQ(readSettings(path), Settings{});
}

// Writes are capped at 64 bytes, fewer than the new text needs. The failed write must leave the
// old bytes and no other entry in the folder.
TEST(Settings, AFailedWriteLeavesTheOldFileExactlyAsItWas) {
    TempDir dir;
    const std::string path = dir / "tintlace.ini";
    const std::string old =
        "; keep me\n[Position]\nX=5\nY=6\n[Extra]\nlong=" + std::string(200, 'x') + "\n";
    writeBytes(path, old);
    std::string message;
    {
        FileSizeLimit limit(64); // the new text is longer: its write stops half-way
        message = messageOf([&] { writeSettings(path, allChanged()); });
    }
    EXPECT_EQ(message, path + " に書き込めません: ファイルが大きすぎます");
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file may stay behind";

    // All or nothing: a new file is not left holding the entries written before the failure.
    const std::string fresh = dir / "fresh.ini";
    {
        // The same cap on a file that does not exist yet: the failure must leave no file at all,
        // not one holding the first entries.
        FileSizeLimit limit(64);
        EXPECT_EQ(messageOf([&] { writeSettings(fresh, allChanged()); }),
                  fresh + " に書き込めません: ファイルが大きすぎます");
    }
    EXPECT_FALSE(std::filesystem::exists(fresh));
}

// Counts opens of the file during one readSettings; every value must come from a single open.
TEST(Settings, ReadingLooksAtTheFileOnce) {
    TempDir dir;
    const std::string path = dir / "tintlace.ini";
    writeBytes(path, "[Position]\nX=5\n[Option]\nUse16=0\n");
    // Closes are watched too: inotify merges an event into an equal one just before it, so
    // only alternating opens and closes show every open.
    const int events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Watches the file itself, not the folder, for opens and closes.
    if (events < 0 || ::inotify_add_watch(events, path.c_str(), IN_OPEN | IN_CLOSE) < 0)
        GTEST_SKIP() << "no inotify here";
    const Settings settings = readSettings(path);
    EXPECT_EQ(settings.x, 5);
    EXPECT_FALSE(settings.hexValues);
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(events, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            opens += (event->mask & IN_OPEN) != 0;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(events);
    EXPECT_EQ(opens, 1);
}

// A pipe, a link to /dev/zero and a file one byte over MaxStoredFileBytes read as missing, so X
// stays 0. A file of exactly MaxStoredFileBytes is read and gives X=5. None of the three
// unreadable paths is replaced on write, and the message then gives no reason.
TEST(Settings, PipesDevicesAndHugeFilesReadAsMissing) {
    Watchdog watchdog(10); // a read that waits on the pipe ends the run here
    TempDir dir;
    const std::string start = "[Position]\nX=5\n";
    // start is 15 bytes; with the ; and the final line end, a filler of size - 17 x's makes
    // exactly size bytes.
    auto fileOf = [&](std::size_t size) { // X=5, then a comment filling it to `size` bytes
        return start + ";" + std::string(size - start.size() - 2, 'x') + "\n";
    };
    ASSERT_EQ(::mkfifo((dir / "pipe.ini").c_str(), 0666), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.ini");
    writeBytes(dir / "huge.ini", fileOf(MaxStoredFileBytes + 1));
    writeBytes(dir / "largest.ini", fileOf(MaxStoredFileBytes));
    struct Case {
        const char* name;
        bool readable;
    };
    const Case cases[] = {
        {"pipe.ini", false}, {"zero.ini", false}, {"huge.ini", false}, {"largest.ini", true}};
    for (const Case& c : cases)
        EXPECT_EQ(readSettings(dir / c.name).x, c.readable ? 5 : 0) << c.name;

    // What cannot be read is never replaced.
    for (const char* name : {"pipe.ini", "zero.ini", "huge.ini"}) {
        const std::string path = dir / name;
        EXPECT_EQ(messageOf([&] { writeSettings(path, Settings{}); }), path + " に書き込めません");
    }
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "zero.ini"));
    // The oversize file keeps its size, so the refused write did not truncate it.
    EXPECT_EQ(std::filesystem::file_size(dir / "huge.ini"), MaxStoredFileBytes + 1);
}

// A folder at the settings path reads as the defaults, and writing there fails without removing
// the folder.
TEST(Settings, AnExistingPathThatCannotBeReadIsNeverReplaced) {
    TempDir dir;
    const std::string path = dir / "tintlace.ini";
    std::filesystem::create_directory(path);
    EXPECT_EQ(readSettings(path), Settings{});
    EXPECT_EQ(messageOf([&] { writeSettings(path, Settings{}); }), path + " に書き込めません");
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

// A design equal to a default Design writes no [Design] section. A changed design writes its
// values, with the animation as three keys, while the font, left as it was, writes no Font key.
// Once the keys are in the file, writing the first start's values again writes them back, so the
// file reads as Design{} rather than keeping the changed values.
TEST(Settings, TheShownDesignIsKeptOnlyWhereItLeavesTheFirstStart) {
    TempDir dir;
    Settings first;
    first.design = Design{};
    writeSettings(dir / "tintlace.ini", first);
    EXPECT_EQ(readBytes(dir / "tintlace.ini").find("[Design]"), std::string::npos);

    Settings changed;
    Design& d = changed.design.emplace();
    d.text = " \"quoted\" 日本語 ";
    d.size = 3;
    d.italic = true;
    d.pattern = PatternKind::TwoColorNeon;
    d.style = StyleKind::Wide;
    // The nine channels are set three per stop; the first three, 1, 2 and 3, become Left=#010203
    // in the file.
    setStopChannels(d.stops, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    d.interpolation = ColorSpace::Oklch;
    d.animation = {true, 120, 20};
    // A listed format other than the default writes an [OtherOption] section holding its name.
    changed.listedFormat = MarkupFormat::Ansi;
    writeSettings(dir / "tintlace.ini", changed);
    const std::string text = readBytes(dir / "tintlace.ini");
    EXPECT_NE(text.find("[OtherOption]\nFormat=ansi\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Left=#010203\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Animate=1\nFrames=120\nFrameMs=20\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Font="), std::string::npos) << "a font left as it was is not written";
    EXPECT_EQ(readSettings(dir / "tintlace.ini"), changed);

    // Back at the first start's values, the keys already in the file are written back.
    writeSettings(dir / "tintlace.ini", first);
    EXPECT_EQ(readSettings(dir / "tintlace.ini").design, Design{});
}

// Format is read as a name or as a number from the earlier numbering. bbcode and 4 are known,
// while html, 0, an unknown word and 99 all give the default Web.
TEST(Settings, ListedFormatReadsByNameAndByThePreviousNumber) {
    struct Case {
        const char* stored;
        MarkupFormat expected;
    };
    const Case cases[] = {
        {"bbcode", MarkupFormat::BBCode}, {"4", MarkupFormat::MiniMessage},
        {"html", MarkupFormat::Web}, // not in the list: the default
        {"0", MarkupFormat::Web},    // HTML's number: not in the list either
        {"no such", MarkupFormat::Web},   {"99", MarkupFormat::Web},
    };
    TempDir dir;
    for (const Case& c : cases) {
        writeBytes(dir / "tintlace.ini", std::string("[OtherOption]\nFormat=") + c.stored + "\n");
        EXPECT_EQ(readSettings(dir / "tintlace.ini").listedFormat, c.expected) << c.stored;
    }
}

// Each value that does not fit keeps the first start's value: size 9, an unknown pattern, a
// five-digit colour, Animate=2, 1 frame and 1001 ms. Bold=1 is taken, and the tab in the text is
// dropped rather than the text being refused.
TEST(Settings, BadDesignValuesKeepTheFirstStart) {
    TempDir dir;
    writeBytes(dir / "tintlace.ini", "[Design]\nSize=9\nPattern=stripes\nLeft=#12345\n"
                                     "Bold=1\nText=a\tb\nAnimate=2\nFrames=1\nFrameMs=1001\n");
    Design expected;
    expected.bold = true;
    expected.text = "ab";
    EXPECT_EQ(readSettings(dir / "tintlace.ini").design, expected);
}

} // namespace
} // namespace tintlace

namespace tintlace {
namespace {

// The picture folder is written as SaveFolder only once one is set. A folder gets a final slash if
// it lacks one, and blanks and non-ASCII names are kept. A folder holding a line break is not
// written, so the file keeps the one before, and a relative folder in the file reads as empty.
TEST(Settings, PictureFolderIsKeptAsAnAbsoluteFolderOnOneLine) {
    TempDir dir;
    const auto path = dir / "tintlace.ini";
    Settings settings;
    writeSettings(path, settings);
    EXPECT_EQ(readBytes(path).find("SaveFolder"), std::string::npos) << "none before the first";

    const std::pair<std::string, std::string> cases[] = {
        {"/home/u/Bilder/", "/home/u/Bilder/"},
        {"/home/u/ Bilder mit Leerzeichen ", "/home/u/ Bilder mit Leerzeichen /"},
        {"/tmp/写真/", "/tmp/写真/"},
    };
    for (const auto& [folder, kept] : cases) {
        settings.pictureFolder = folder;
        writeSettings(path, settings);
        EXPECT_EQ(readSettings(path).pictureFolder, kept) << folder;
    }
    // A folder that a line cannot hold leaves the one kept before.
    settings.pictureFolder = "/tmp/a\nX=1";
    writeSettings(path, settings);
    EXPECT_EQ(readSettings(path).pictureFolder, "/tmp/写真/");
    // What the file holds is read the same way.
    writeBytes(path, "[GrpOption]\nSaveFolder=relative/\n");
    EXPECT_EQ(readSettings(path).pictureFolder, "");
}

} // namespace
} // namespace tintlace
