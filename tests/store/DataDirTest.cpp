/*
 * Tests how the settings and scheme folders are chosen from a settings file beside the executable
 * and the XDG variables, how that settings file is detected, the one-time move of schemes from the
 * old folder into the new one, and what start-up creates. Folder contents are built with makeTree
 * and read back with treeOf as maps from name to contents, so a whole folder is compared in one
 * expectation. Every move case runs through checkMoves, which moves twice to show that a second
 * start changes nothing, once within one file system and once across /dev/shm, where the move has
 * to copy.
 */
#include "StoreTestSupport.h"

#include "platform/Cp932.h"
#include "store/DataDir.h"
#include "store/SchemeFolder.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace tintlace {
namespace {

namespace fs = std::filesystem;
using testing::FileSizeLimit;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

// ---- the choice of folders ---------------------------------------------------------------------

TEST(DataFolders, ChosenFromTheSettingsBesideTheExecutableAndTheXdgVariables) {
    struct Case {
        const char* name;
        std::string executableFolder;
        bool settingsBeside;
        FolderEnvironment environment;
        FolderChoice expected;
    };
    const std::string home = "/home/u";
    // The fallbacks under the home folder; the bool is portable mode, and the third member is the
    // old scheme folder to move from, empty when there is nothing to move.
    const FolderChoice defaults = {
        {"/home/u/.config/tintlace/", "/home/u/.local/share/tintlace/tlcdata/"},
        false,
        "/home/u/.config/tintlace/tlcdata/"};
    // Unset, empty and relative variables all fall back to the home folder, each variable on its
    // own. Two spellings of one folder count as the same folder, so nothing is moved, while the
    // paths returned keep their spelling. An empty executable folder with a home ending in a slash
    // still gives the defaults without a doubled slash.
    const Case cases[] = {
        {"portable: both beside the executable, whatever the variables say",
         "/opt/t/bin",
         true,
         {home, "/cfg", "/dat"},
         {{"/opt/t/bin/", "/opt/t/bin/tlcdata/"}, true, ""}},
        {"portable folder given with its slash",
         "/opt/t/bin/",
         true,
         {home, {}, {}},
         {{"/opt/t/bin/", "/opt/t/bin/tlcdata/"}, true, ""}},
        {"both variables set",
         "/opt/t/bin",
         false,
         {home, "/cfg", "/dat"},
         {{"/cfg/tintlace/", "/dat/tintlace/tlcdata/"}, false, "/cfg/tintlace/tlcdata/"}},
        {"variables ending in a slash",
         "/opt/t/bin",
         false,
         {home, "/cfg/", "/dat/"},
         {{"/cfg/tintlace/", "/dat/tintlace/tlcdata/"}, false, "/cfg/tintlace/tlcdata/"}},
        {"both unset", "/opt/t/bin", false, {home, {}, {}}, defaults},
        {"both empty", "/opt/t/bin", false, {home, "", ""}, defaults},
        {"both relative", "/opt/t/bin", false, {home, "cfg", "./dat"}, defaults},
        {"only the data variable set",
         "/opt/t/bin",
         false,
         {home, {}, "/dat"},
         {{"/home/u/.config/tintlace/", "/dat/tintlace/tlcdata/"},
          false,
          "/home/u/.config/tintlace/tlcdata/"}},
        {"only the config variable set",
         "/opt/t/bin",
         false,
         {home, "/cfg", "rel"},
         {{"/cfg/tintlace/", "/home/u/.local/share/tintlace/tlcdata/"},
          false,
          "/cfg/tintlace/tlcdata/"}},
        {"one folder for both: the schemes are already where they were",
         "/opt/t/bin",
         false,
         {home, "/same", "/same/./"},
         {{"/same/tintlace/", "/same/./tintlace/tlcdata/"}, false, ""}},
        {"home with a slash", "", false, {"/home/u/", {}, {}}, defaults},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseDataFolders(c.executableFolder, c.settingsBeside, c.environment),
                  c.expected)
            << c.name;
}

// Only the exact name tintlace.ini counts: a name with a suffix or a folder named tintlace does
// not. A dangling link counts, so only the name is tested, not what it leads to.
TEST(DataFolders, AnythingNamedLikeTheSettingsFileBesideTheExecutableMakesItPortable) {
    TempDir dir;
    EXPECT_FALSE(hasSettingsBeside(dir.path())) << "an empty, writable folder";
    writeBytes(dir / "tintlace.ini.bak", "");
    fs::create_directory(dir / "tintlace");
    EXPECT_FALSE(hasSettingsBeside(dir.path()));
    fs::create_symlink(dir / "nowhere/tintlace.ini", dir / "tintlace.ini");
    EXPECT_TRUE(hasSettingsBeside(dir.path())) << "even a link that leads nowhere";
    EXPECT_TRUE(hasSettingsBeside(dir / "")) << "folder without its trailing slash";
    fs::remove(dir / "tintlace.ini");
    writeBytes(dir / "tintlace.ini", "");
    EXPECT_TRUE(hasSettingsBeside(dir.path()));
    // An empty folder name never means portable.
    EXPECT_FALSE(hasSettingsBeside(""));
}

// ---- folders as a tree of names ---------------------------------------------------------------

// A folder's contents: file name -> bytes; "<dir>" for a folder, "-> target" for a link.
using Tree = std::map<std::string, std::string>;

// `folder` must end in a slash, since names are joined to it directly. The map creates its entries
// in name order, and a link may be created before its target, which a symbolic link allows.
void makeTree(const std::string& folder, const Tree& tree) {
    fs::create_directories(folder);
    for (const auto& [name, contents] : tree) {
        if (contents == "<dir>")
            fs::create_directory(folder + name);
        else if (contents.starts_with("-> "))
            fs::create_symlink(contents.substr(3), folder + name);
        else
            writeBytes(folder + name, contents);
    }
}

// Hidden temporary files are listed as well: none may stay behind.
Tree treeOf(const std::string& folder) {
    // Links are tested first because is_directory follows them, so a link to a folder would
    // otherwise show as "<dir>". With the error code, a missing folder gives an empty tree instead
    // of throwing, which the cases rely on once the old folder has been removed.
    Tree tree;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink())
            tree[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            tree[name] = "<dir>";
        else
            tree[name] = readBytes(entry.path().string());
    }
    return tree;
}

// ---- the one-time move of the earlier schemes ------------------------------------------------

struct MoveCase {
    const char* name;
    Tree oldBefore, newBefore;
    Tree oldAfter, newAfter;
    // Whether the old folder itself must be gone after the move.
    bool oldRemoved = false;
};

// The rules these cases fix: a taken name gets " (n)" with the first free n, counting from 2; the
// same contents under any name count as already moved, and the old copy goes; only plain,
// non-hidden .tlc files with a stem move; a link moves as a copy of what it leads to; a leftover
// such as .tintlace-Ab12Cd goes, while other hidden names stay.
const MoveCase moveCases[] = {
    {"every scheme moves, the emptied old folder goes",
     {{"a.tlc", "A"}, {"夕焼け.tlc", "Y"}},
     {},
     {},
     {{"a.tlc", "A"}, {"夕焼け.tlc", "Y"}},
     true},
    {"a name taken by other contents: the first free name",
     {{"a.tlc", "old A"}, {"b.tlc", "B"}},
     {{"a.tlc", "new A"}},
     {},
     {{"a.tlc", "new A"}, {"a (2).tlc", "old A"}, {"b.tlc", "B"}},
     true},
    {"free names taken as well: the next one",
     {{"a.tlc", "old A"}},
     {{"a.tlc", "new A"}, {"a (2).tlc", "other"}, {"a (3).tlc", "<dir>"}},
     {},
     {{"a.tlc", "new A"}, {"a (2).tlc", "other"}, {"a (3).tlc", "<dir>"}, {"a (4).tlc", "old A"}},
     true},
    {"the same contents already there (an interrupted move): the old copy goes",
     {{"a.tlc", "A"}, {"b.tlc", "B"}},
     {{"a.tlc", "A"}, {"b (2).tlc", "B"}, {"b.tlc", "new B"}},
     {},
     {{"a.tlc", "A"}, {"b.tlc", "new B"}, {"b (2).tlc", "B"}},
     true},
    {"what is no scheme stays, and so does the old folder",
     {{"a.tlc", "A"},
      {"notes.txt", "N"},
      {".hidden.tlc", "H"},
      {"sub.tlc", "<dir>"},
      {".tlc", "E"},
      {"gone.tlc", "-> nowhere.tlc"}},
     {},
     {{"notes.txt", "N"},
      {".hidden.tlc", "H"},
      {"sub.tlc", "<dir>"},
      {".tlc", "E"},
      {"gone.tlc", "-> nowhere.tlc"}},
     {{"a.tlc", "A"}}},
    {"a link is copied as a file (a relative link would lead elsewhere); its target stays",
     {{"l.tlc", "-> ../kept/k.tlc"}},
     {},
     {},
     {{"l.tlc", "K"}},
     true},
    {"a link to another scheme of the old folder is copied before that scheme moves",
     {{"a.tlc", "A"}, {"z.tlc", "-> a.tlc"}, {"m.tlc", "-> z.tlc"}},
     {},
     {},
     {{"a.tlc", "A"}, {"m.tlc", "A"}, {"z.tlc", "A"}},
     true},
    {"copies an interrupted move left behind go; other hidden files stay",
     {{"a.tlc", "A"}},
     {{".tintlace-Ab12Cd", "half"}, {".tintlace-abcdefgh.tmp", "T"}, {".tintlace-ab", "S"}},
     {},
     {{"a.tlc", "A"}, {".tintlace-abcdefgh.tmp", "T"}, {".tintlace-ab", "S"}},
     true},
    {"an old folder without schemes that is empty goes",
     {},
     {{"a.tlc", "A"}},
     {},
     {{"a.tlc", "A"}},
     true},
};

// Runs every case with the two folders under `oldBase` and `newBase`.
void checkMoves(const std::string& oldBase, const std::string& newBase) {
    for (const MoveCase& c : moveCases) {
        SCOPED_TRACE(c.name);
        const std::string from = oldBase + "tlcdata/";
        const std::string to = newBase + "tintlace/tlcdata/";
        // Each case starts from nothing, since the cases share these folders.
        fs::remove_all(oldBase + "tlcdata");
        fs::remove_all(newBase + "tintlace");
        fs::remove_all(oldBase + "kept");
        makeTree(oldBase + "kept/", {{"k.tlc", "K"}});
        makeTree(from, c.oldBefore);
        // When the case has nothing in the new folder, the folder is not created, so the move has
        // to create it itself.
        if (!c.newBefore.empty())
            makeTree(to, c.newBefore);

        moveEarlierSchemes(from, to);
        EXPECT_EQ(treeOf(to), c.newAfter);
        // The old folder must exist exactly when the case keeps it.
        EXPECT_EQ(fs::exists(from), !c.oldRemoved);
        EXPECT_EQ(treeOf(from), c.oldAfter);
        EXPECT_EQ(readBytes(oldBase + "kept/k.tlc"), "K");

        // Once is enough: a second start changes nothing.
        moveEarlierSchemes(from, to);
        EXPECT_EQ(treeOf(to), c.newAfter);
        EXPECT_EQ(treeOf(from), c.oldAfter);
    }
}

TEST(EarlierSchemes, MoveOnceWithoutOverwritingOrLosingAnything) {
    TempDir dir;
    checkMoves(dir / "config/", dir / "data/");

    // The moved names are scheme names the window lists.
    fs::remove_all(dir / "data");
    makeTree(dir / "config/tlcdata/", {{"a.tlc", "1"}, {"夕焼け.tlc", "2"}});
    makeTree(dir / "data/tintlace/tlcdata/", {{"夕焼け.tlc", "3"}});
    moveEarlierSchemes(dir / "config/tlcdata/", dir / "data/tintlace/tlcdata/");
    // The renamed copy lists as its own scheme "夕焼け (2)", after the name it was kept apart from.
    EXPECT_EQ(listSchemeNames(dir / "data/tintlace/tlcdata/"),
              (std::vector<std::string>{"a", "夕焼け", "夕焼け (2)"}));
}

TEST(EarlierSchemes, MoveAcrossFileSystemsByCopying) {
    // /dev/shm is a memory file system on most Linux systems, apart from the temporary folder.
    struct stat shm {
    }, tmp{};
    TempDir dir;
    // Skips unless /dev/shm exists, lies on a different device from the temporary folder (by
    // st_dev) and is writable.
    if (::stat("/dev/shm", &shm) != 0 || ::stat(dir.path().c_str(), &tmp) != 0 ||
        shm.st_dev == tmp.st_dev || ::access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no second file system to move across";
    std::string pattern = "/dev/shm/tintlace-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so `pattern` then holds the folder it created.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string other = pattern + "/";
    // The old folders sit under /dev/shm and the new ones under the temporary folder, so no case
    // can move by renaming.
    checkMoves(other, dir.path());

    // Permission bits travel with the copy.
    makeTree(other + "tlcdata/", {{"p.tlc", "P"}});
    ::chmod((other + "tlcdata/p.tlc").c_str(), 0640);
    moveEarlierSchemes(other + "tlcdata/", dir / "data/");
    struct stat info {};
    ASSERT_EQ(::stat((dir / "data/p.tlc").c_str(), &info), 0);
    // The mask drops the file type bits and keeps only the permission bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // A copy that fails half-way leaves the scheme where it was and nothing in the new folder.
    makeTree(other + "tlcdata/", {{"big.tlc", std::string(4096, 'x')}});
    {
        // The limit holds only inside this block, so the checks after it run without it; the
        // 4096-byte scheme cannot be copied under a limit of 100.
        FileSizeLimit limit(100);
        moveEarlierSchemes(other + "tlcdata/", dir / "new/");
    }
    // The original is untouched, and no partial copy or temporary file stays in the new folder.
    EXPECT_EQ(treeOf(other + "tlcdata/"), (Tree{{"big.tlc", std::string(4096, 'x')}}));
    EXPECT_EQ(treeOf(dir / "new/"), Tree{});
    // /dev/shm lies outside the TempDir, so it is cleaned up here.
    fs::remove_all(other);
}

TEST(EarlierSchemes, WhatTheNewFolderAlreadyReachesStaysWhereItIs) {
    TempDir dir;
    // One folder by two names.
    makeTree(dir / "real/", {{"a.tlc", "A"}});
    // Moving from the link to the folder it names is a move onto itself, and it must delete
    // nothing.
    fs::create_directory_symlink(dir / "real", dir / "alias");
    moveEarlierSchemes(dir / "alias/", dir / "real/");
    EXPECT_EQ(treeOf(dir / "real/"), (Tree{{"a.tlc", "A"}}));

    // A scheme linked into the new folder: the link must keep leading to it.
    makeTree(dir / "old/", {{"a.tlc", "A"}, {"b.tlc", "B"}});
    // Moving old/a.tlc would break this link, so a.tlc stays in the old folder while b.tlc moves.
    makeTree(dir / "new/", {{"a.tlc", "-> " + (dir / "old/a.tlc")}});
    moveEarlierSchemes(dir / "old/", dir / "new/");
    EXPECT_EQ(treeOf(dir / "old/"), (Tree{{"a.tlc", "A"}}));
    EXPECT_EQ(treeOf(dir / "new/"), (Tree{{"a.tlc", "-> " + (dir / "old/a.tlc")}, {"b.tlc", "B"}}));

    // A second hard link, as an interrupted move by link leaves it: the old name goes.
    makeTree(dir / "old2/", {{"h.tlc", "H"}});
    fs::create_directory(dir / "new2");
    // Both names now lead to the same file, which counts as already moved: the old name goes, and
    // the emptied old folder goes with it.
    fs::create_hard_link(dir / "old2/h.tlc", dir / "new2/h.tlc");
    moveEarlierSchemes(dir / "old2/", dir / "new2/");
    EXPECT_FALSE(fs::exists(dir / "old2"));
    EXPECT_EQ(treeOf(dir / "new2/"), (Tree{{"h.tlc", "H"}}));
}

// ---- start-up --------------------------------------------------------------------------------

TEST(DataFolders, StartUpCreatesThePerUserFoldersOnlyOutsidePortableMode) {
    struct Case {
        const char* name;
        bool portable;
    };
    for (const Case& c : {Case{"installed", false}, Case{"portable", true}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // A settings file beside the executable is what makes the portable case portable.
        makeTree(dir / "bin/", c.portable ? Tree{{"tintlace.ini", "[Position]\n"}} : Tree{});
        makeTree(dir / "home/.config/tintlace/tlcdata/", {{"old.tlc", "O"}});
        const Tree binBefore = treeOf(dir / "bin/");
        // Both XDG variables unset, so the installed case takes the folders under the home folder.
        const FolderEnvironment environment{dir / "home", {}, {}};

        const DataFolders folders = openDataFolders(dir / "bin", environment);
        EXPECT_EQ(treeOf(dir / "bin/"), binBefore) << "nothing written beside the executable";
        if (c.portable) {
            EXPECT_EQ(folders, (DataFolders{dir / "bin/", dir / "bin/tlcdata/"}));
            // Portable mode creates nothing under the home folder and leaves the old schemes where
            // they are.
            EXPECT_FALSE(fs::exists(dir / "home/.local"));
            EXPECT_EQ(treeOf(dir / "home/.config/tintlace/tlcdata/"), (Tree{{"old.tlc", "O"}}));
        } else {
            EXPECT_EQ(folders, (DataFolders{dir / "home/.config/tintlace/",
                                            dir / "home/.local/share/tintlace/tlcdata/"}));
            EXPECT_TRUE(fs::is_directory(folders.settingsDir));
            // Installed, the old scheme has moved to the data folder, and the emptied old scheme
            // folder has gone from the settings folder.
            EXPECT_EQ(treeOf(folders.schemeDir), (Tree{{"old.tlc", "O"}}));
            EXPECT_EQ(treeOf(dir / "home/.config/tintlace/"), Tree{});
        }
    }
}

} // namespace
} // namespace tintlace
