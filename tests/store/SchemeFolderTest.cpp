/*
 * Tests how scheme names map to files in the scheme folder. isSafeSchemeName decides which UTF-8
 * names may become files, and schemeFilePath joins a folder and a name with the .tlc extension.
 * listSchemeNames lists the folder in order, and the remaining calls check, create and delete
 * entries.
 */
#include "StoreTestSupport.h"

#include "store/SchemeFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tintlace {
namespace {

using testing::TempDir;
using testing::writeBytes;

TEST(SchemeName, RefusesNamesThatLeaveTheFolderOrNameNoSchemeFile) {
    struct Case {
        const char* name;
        std::string utf8;
        bool safe;
    };
    const Case cases[] = {
        {"plain", "blue", true},
        {"with a dot", "a.b", true},
        {"with blanks", " sky ", true},
        {"表, whose code-page trail byte is 0x5C", "表", true},
        {"ソ, then text", "ソabc", true},
        {"full-width solidus", "／", true},
        {"empty", "", false},
        {"dot", ".", false},
        {"dot dot", "..", false},
        {"leading dot, would be hidden", ".old", false},
        {"slash", "a/b", false},
        {"climbing with slashes", "../x", false},
        {"backslash typed as a character", "a\\b", false},
        {"backslash after a double-byte character", "表\\", false},
        {"NUL byte", std::string("a\0b", 3), false},
        {"line feed", "a\nb", false},
        {"carriage return", "a\rb", false},
        {"tab", "a\tb", false},
        {"escape", "a\x1b[31mb", false},
        {"delete", "a\x7f", false},
        {"byte that is not UTF-8", "a\xff", false},
        {"truncated UTF-8", "a\xE8\xA1", false},
        {"beyond code page 932", "a\U0001F600", true},
        {"yen sign, beyond code page 932", "¥", true},
        {"café with a cup", "Café ☕", true},
        {"251 bytes, the file name 255", std::string(251, 'a'), true},
        {"252 bytes, the file name past 255", std::string(252, 'a'), false},
        {"250 bytes and a two-byte character", std::string(249, 'a') + "é", true},
        {"251 bytes and a two-byte character", std::string(250, 'a') + "é", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSafeSchemeName(c.utf8), c.safe) << c.name;
}

// The folder must already end in a slash; the name is joined unchanged.
TEST(SchemeName, FilePathJoinsTheUtf8NameAndExtension) {
    EXPECT_EQ(schemeFilePath("/x/tlcdata/", "a.b"), "/x/tlcdata/a.b.tlc");
    EXPECT_EQ(schemeFilePath("/x/tlcdata/", "表"), "/x/tlcdata/表.tlc");
}

// Left out of the listing: the folder and the link to it, hidden names, a bare .tlc, other or
// upper-case extensions, and a name holding a backslash. A link to a regular file is listed. Zed
// precedes a.b because byte order puts capitals first.
TEST(SchemeFolder, ListsOrdinarySchemeFilesCp932NamesFirst) {
    TempDir dir;
    for (const char* name :
         {"b.tlc", "a.b.tlc", "表.tlc", "Zed.tlc", ".hidden.tlc", "notes.txt", "upper.TLC",
          "x.tlc.bak", "😀.tlc", "back\\slash.tlc", ".tlc", "Ａ.tlc"})
        writeBytes(dir / name, "1\r\n");
    std::filesystem::create_directory(dir / "folder.tlc");
    std::filesystem::create_symlink(dir / "b.tlc", dir / "link.tlc");
    std::filesystem::create_symlink(dir / "folder.tlc", dir / "linkedfolder.tlc");

    // In code page 932 Ａ (0x8260) sorts before 表 (0x955C); in UTF-8 it would sort after.
    // Names beyond code page 932 follow.
    const std::vector<std::string> expected = {"Zed", "a.b", "b", "link", "Ａ", "表", "😀"};
    EXPECT_EQ(listSchemeNames(dir.path()), expected);
}

// A missing folder and a path that is a plain file both list as empty rather than failing.
TEST(SchemeFolder, MissingFolderListsNothing) {
    TempDir dir;
    EXPECT_TRUE(listSchemeNames(dir / "tlcdata/").empty());
    writeBytes(dir / "plain", "");
    EXPECT_TRUE(listSchemeNames(dir / "plain/").empty());
}

// A link to a regular file counts; a hidden file, a folder and a missing path do not.
TEST(SchemeFolder, OnlyVisibleRegularFilesAreOrdinary) {
    TempDir dir;
    writeBytes(dir / "a.tlc", "");
    writeBytes(dir / ".h.tlc", "");
    std::filesystem::create_directory(dir / "d.tlc");
    std::filesystem::create_symlink(dir / "a.tlc", dir / "l.tlc");
    struct Case {
        const char* name;
        bool ordinary;
    };
    const Case cases[] = {
        {"a.tlc", true}, {"l.tlc", true}, {".h.tlc", false}, {"d.tlc", false}, {"m.tlc", false}};
    for (const Case& c : cases)
        EXPECT_EQ(isOrdinarySchemeFile(dir / c.name), c.ordinary) << c.name;
}

// ensureSchemeDir creates only the last folder of the path and accepts one that already exists;
// under a missing parent it creates nothing. deleteSchemeFile returns true only when it removed a
// file. A second delete and a folder both give false, and the folder stays.
TEST(SchemeFolder, EnsureCreatesOneLevelAndDeleteRemovesOnlyFiles) {
    TempDir dir;
    const std::string schemeDir = dir / "tlcdata/";
    ensureSchemeDir(schemeDir);
    ensureSchemeDir(schemeDir); // existing is fine
    EXPECT_TRUE(std::filesystem::is_directory(schemeDir));
    ensureSchemeDir(dir / "no/such/");
    EXPECT_FALSE(std::filesystem::exists(dir / "no"));

    writeBytes(schemeDir + "a.tlc", "");
    std::filesystem::create_directory(schemeDir + "d.tlc");
    EXPECT_TRUE(deleteSchemeFile(schemeDir + "a.tlc"));
    EXPECT_FALSE(std::filesystem::exists(schemeDir + "a.tlc"));
    EXPECT_FALSE(deleteSchemeFile(schemeDir + "a.tlc"));
    EXPECT_FALSE(deleteSchemeFile(schemeDir + "d.tlc"));
    EXPECT_TRUE(std::filesystem::is_directory(schemeDir + "d.tlc"));
}

} // namespace
} // namespace tintlace
