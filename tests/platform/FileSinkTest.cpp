/*
 * Tests the byte sinks and the file-replacing helpers on Linux. MemorySink and FileSink write
 * bytes directly. writeFileAtomically replaces a target only after its producer has finished.
 * StagedFiles prepares many targets and replaces either all of them at commit or none, and
 * targetIdentity tells whether two names lead to one file. Each test works in its own TempFolder
 * and checks contents and folder listings, using visibleAndStaged to count hidden and unnamed
 * staged files; tests that need root, chattr or device nodes skip or narrow themselves otherwise.
 */
#include "platform/FileSink.h"
#include "platform/ByteSink.h"
#include "platform/UserError.h"

#include "platform/FileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tintlace {
namespace {

namespace fs = std::filesystem;

// The name combines the process id with a per-process counter, so several folders alive in one
// test never collide; the destructor removes the whole tree.
class TempFolder {
public:
    TempFolder() {
        m_path = fs::temp_directory_path() /
                 ("tintlace-sink-" + std::to_string(::getpid()) + "-" + std::to_string(s_next++));
        fs::create_directories(m_path);
    }
    ~TempFolder() { fs::remove_all(m_path); }
    std::string file(const std::string& name) const { return (m_path / name).string(); }
    // directory_iterator order is unspecified, so callers compare only single names or counts, or
    // sort first.
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(m_path))
            n.push_back(e.path().filename().string());
        return n;
    }

private:
    fs::path m_path;
    static inline int s_next = 0;
};

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Only UserError is caught, so any other exception still fails the test. The "(no error)" text
// makes a missing failure show up as a readable mismatch.
std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const UserError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(MemorySink, KeepsEveryByteInOrder) {
    MemorySink sink;
    sink.write("ab", 2);
    // A zero-length write must add nothing and must not fail.
    sink.write("", 0);
    sink.write("c", 1);
    EXPECT_EQ(std::string(sink.bytes().begin(), sink.bytes().end()), "abc");
}

TEST(FileSink, CreatesTruncatesAndReportsFailures) {
    TempFolder folder;
    const std::string path = folder.file("a.bin");
    // The old contents are longer than the new ones, so reading back exactly "new" proves the file
    // was truncated on open.
    writeText(path, "old contents that are longer");
    {
        FileSink file(path);
        file.write("new", 3);
        file.close();
    }
    EXPECT_EQ(readText(path), "new");
    const std::string missing = folder.file("missing/a.bin");
    EXPECT_EQ(messageOf([&] { FileSink file(missing); }),
              cannotCreateFileError(missing, ENOENT).what());
    // /dev/full opens normally but refuses every write. The test expects the write call itself to
    // throw, with a message naming the device and the no-space reason.
    if (fs::exists("/dev/full")) {
        FileSink full("/dev/full");
        EXPECT_EQ(messageOf([&] { full.write("x", 1); }),
                  "/dev/full に書き込めません: デバイスに空き領域がありません");
    }
}

TEST(WriteFileAtomically, ReplacesOnlyAfterASuccessfulWrite) {
    TempFolder folder;
    const std::string path = folder.file("scheme.tlc");
    writeText(path, "old");
    // After a successful write the target holds the new bytes and nothing else is in the folder,
    // so no temporary was left beside it.
    writeFileAtomically(path, [](ByteSink& s) { s.write("new contents", 12); });
    EXPECT_EQ(readText(path), "new contents");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"scheme.tlc"});

    // A producer that throws must let its own exception through unchanged; it is not wrapped in
    // UserError, and the target keeps its earlier contents.
    EXPECT_THROW(writeFileAtomically(path,
                                     [](ByteSink& s) {
                                         s.write("half", 4);
                                         throw std::runtime_error("interrupted");
                                     }),
                 std::runtime_error);
    EXPECT_EQ(readText(path), "new contents");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"scheme.tlc"});
}

// Every refusal says why, in the words of the user interface.
TEST(WriteFileAtomically, TargetsThatCannotBeMadeSayWhy) {
    TempFolder folder;
    fs::create_directory(folder.file("folder"));
    writeText(folder.file("plain"), "a file");
    // A 304-byte name component is longer than Linux file systems commonly allow for one name.
    const std::string tooLong = folder.file(std::string(300, 'n') + ".png");
    // The cases are a missing parent, a parent that is a plain file, a target that is a folder, a
    // path ending in a slash, an overlong name, and the empty path. Each must give the
    // create-failure message with its own reason.
    const std::pair<std::string, const char*> cases[] = {
        {folder.file("missing/x.png"), "そのようなファイルやフォルダはありません"},
        {folder.file("plain/x.png"), "パスの途中がフォルダではありません"},
        {folder.file("folder"), "フォルダです"},
        {folder.file("x/"), "フォルダです"},
        {tooLong, "ファイル名が長すぎます"},
        {"", "そのようなファイルやフォルダはありません"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(
            messageOf([&] { writeFileAtomically(path, [](ByteSink& s) { s.write("x", 1); }); }),
            "ファイル " + path + " を作成できません: " + reason);
    }
    // Only the two prepared entries remain, and the folder target is still empty, so no refused
    // case left a temporary anywhere.
    EXPECT_EQ(folder.names().size(), 2u);
    EXPECT_TRUE(fs::is_empty(folder.file("folder")));
}

TEST(WriteFileAtomically, OnlyRegularFilesAndLinksToThemAreReplaced) {
    TempFolder folder;
    const std::string pipe = folder.file("pipe.png");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const std::string pipeLink = folder.file("pipe-link.png");
    fs::create_symlink(pipe, pipeLink);
    // A pipe is refused both by its own name and through a symbolic link to it, so the check must
    // look at what the link leads to.
    std::vector<std::string> refused = {pipe, pipeLink};
    // A node like /dev/null, made here so that a failure cannot replace the real one. Only
    // root may make it (and only root could replace /dev/null).
    const std::string device = folder.file("null.png");
    // Only root can make the node; otherwise it is left out of the refused list, and the check on
    // it further down expects it to be absent.
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (haveDevice)
        refused.push_back(device);
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_EQ(
            messageOf([&] { writeFileAtomically(path, [](ByteSink& s) { s.write("x", 1); }); }),
            "ファイル " + path + " を作成できません: 通常のファイルではありません");
    }
    // Refusal must leave each special node untouched, of the same kind as before.
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_symlink(pipeLink));
    EXPECT_EQ(fs::is_character_file(device), haveDevice);
    EXPECT_EQ(folder.names().size(), refused.size()) << "nothing new may stay behind";
}

// A link is never replaced by a file: what it leads to is written, and it keeps leading there.
TEST(WriteFileAtomically, LinksAreWrittenThrough) {
    TempFolder folder;
    fs::create_directory(folder.file("sub"));
    writeText(folder.file("sub/plain.png"), "old");
    ::chmod(folder.file("sub/plain.png").c_str(), 0600);
    struct Case {
        const char* link;
        const char* leadsTo; // as the link holds it
        const char* written; // the file that must hold the new bytes
    };
    // The cases are a direct link, a chain of two links, and a relative link whose target does not
    // exist yet. The last one is resolved from the link's own folder, so sub/../fresh.png is
    // created as fresh.png.
    const Case cases[] = {
        {"plain-link.png", "sub/plain.png", "sub/plain.png"},
        {"chain.png", "plain-link.png", "sub/plain.png"},
        {"sub/up.png", "../fresh.png", "fresh.png"}, // leads nowhere yet: created
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        fs::create_symlink(c.leadsTo, folder.file(c.link));
        writeFileAtomically(folder.file(c.link),
                            [&](ByteSink& s) { s.write(c.link, std::strlen(c.link)); });
        EXPECT_TRUE(fs::is_symlink(folder.file(c.link)));
        EXPECT_EQ(fs::read_symlink(folder.file(c.link)), c.leadsTo);
        EXPECT_EQ(readText(folder.file(c.written)), c.link);
    }
    // Writing through links keeps the mode 0600 of the file they lead to.
    EXPECT_EQ(fs::status(folder.file("sub/plain.png")).permissions(), fs::perms(0600));
    // The top-level entries are sub, plain-link.png, chain.png and fresh.png; a fifth would be a
    // stray temporary.
    EXPECT_EQ(folder.names().size(), 4u) << "no temporary file may stay behind";

    // A link that leads to itself cannot be resolved and must be reported with ELOOP.
    fs::create_symlink("loop.png", folder.file("loop.png"));
    EXPECT_EQ(messageOf([&] { writeFileAtomically(folder.file("loop.png"), [](ByteSink&) {}); }),
              cannotCreateFileError(folder.file("loop.png"), ELOOP).what());
}

TEST(WriteFileAtomically, AWriteStoppedByTheFileSizeLimitLeavesNoTrace) {
    TempFolder folder;
    const std::string path = folder.file("picture.bmp");
    writeText(path, "old");
    std::string message;
    {
        testing::FileSizeLimit limit(64);
        message = messageOf([&] {
            writeFileAtomically(path,
                                [](ByteSink& s) { s.write(std::string(1000, 'x').c_str(), 1000); });
        });
    }
    // Unlike saveBmp24, a failure inside writeFileAtomically's producer is reported as a write
    // error, not a create error.
    EXPECT_EQ(message, cannotWriteError(path, EFBIG).what());
    EXPECT_EQ(readText(path), "old");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"picture.bmp"});
}

TEST(WriteFileAtomically, BareFileNameUsesTheCurrentFolder) {
    TempFolder folder;
    const fs::path before = fs::current_path();
    // folder.file("") yields the folder path itself, so the bare name below must be resolved
    // against it.
    fs::current_path(folder.file(""));
    writeFileAtomically("here.txt", [](ByteSink& s) { s.write("x", 1); });
    fs::current_path(before);
    EXPECT_EQ(readText(folder.file("here.txt")), "x");
}

// The names of the folder that are not hidden temporaries, and the number of staged files:
// hidden temporaries there, and anonymous files in it that this process holds open.
std::pair<std::vector<std::string>, int> visibleAndStaged(const TempFolder& folder) {
    // Hidden temporaries are recognised by the ".tintlace-" prefix and counted; all other names
    // are visible entries.
    std::vector<std::string> visible;
    int staged = 0;
    for (const std::string& name : folder.names()) {
        if (name.starts_with(".tintlace-"))
            ++staged;
        else
            visible.push_back(name);
    }
    // An anonymous file shows in /proc as "FOLDER/#INODE (deleted)", once for each descriptor.
    const std::string anonymous = fs::canonical(folder.file("")).string() + "/#";
    // A set counts each unnamed file once, even when several descriptors of this process point at
    // it.
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        // The error_code overload keeps a descriptor that closes between listing and reading from
        // throwing.
        std::error_code error;
        const std::string file = fs::read_symlink(entry.path(), error).string();
        if (file.starts_with(anonymous))
            files.insert(file);
    }
    staged += static_cast<int>(files.size());
    // Sorting makes the list comparable regardless of directory order.
    std::sort(visible.begin(), visible.end());
    return {visible, staged};
}

TEST(StagedFiles, TargetsChangeOnlyAtCommit) {
    TempFolder folder;
    const std::string old = folder.file("old.png"), fresh = folder.file("new.png");
    writeText(old, "old");
    ::chmod(old.c_str(), 0640);
    StagedFiles files;
    files.stage(old, [](ByteSink& s) { s.write("one", 3); });
    files.stage(fresh, [](ByteSink& s) { s.write("two", 3); });
    EXPECT_EQ(readText(old), "old");
    EXPECT_FALSE(fs::exists(fresh));
    // Before commit both files are staged, one as a hidden or unnamed file for each target.
    // old.png still reads "old" and new.png does not exist yet.
    EXPECT_EQ(visibleAndStaged(folder), std::make_pair(std::vector<std::string>{"old.png"}, 2));

    files.commit();
    EXPECT_EQ(readText(old), "one");
    EXPECT_EQ(readText(fresh), "two");
    // The commit must keep the replaced file's mode 0640 instead of using the default mode of a
    // new file.
    EXPECT_EQ(fs::status(old).permissions(), fs::perms(0640)) << "a replaced file keeps its bits";
    EXPECT_EQ(visibleAndStaged(folder),
              std::make_pair(std::vector<std::string>{"new.png", "old.png"}, 0));
}

TEST(StagedFiles, ASetGivenUpLeavesEveryTargetAsItWas) {
    TempFolder folder;
    const std::string old = folder.file("old.png");
    writeText(old, "old");
    fs::create_directory(folder.file("folder"));
    {
        // The StagedFiles object is destroyed without commit at the end of this block, which must
        // discard everything it staged.
        StagedFiles files;
        files.stage(old, [](ByteSink& s) { s.write("new", 3); });
        EXPECT_THROW(files.stage(folder.file("b.png"),
                                 [](ByteSink& s) {
                                     s.write("half", 4);
                                     throw std::runtime_error("interrupted");
                                 }),
                     std::runtime_error);
        // A folder target is refused at stage time with EISDIR.
        EXPECT_EQ(messageOf([&] { files.stage(folder.file("folder"), [](ByteSink&) {}); }),
                  cannotCreateFileError(folder.file("folder"), EISDIR).what());
        // One staged file after the two failures shows that they staged nothing and did not drop
        // the earlier file.
        EXPECT_EQ(visibleAndStaged(folder).second, 1) << "the first file stays staged";
    }
    EXPECT_EQ(readText(old), "old");
    EXPECT_EQ(visibleAndStaged(folder),
              std::make_pair(std::vector<std::string>{"folder", "old.png"}, 0));
}

// All or nothing: targets that cannot be replaced at commit (here they became folders) leave
// every target as it was, those replaced before them put back, and the message names each.
TEST(StagedFiles, ACommitThatFailsPutsEveryTargetBack) {
    // a and c exist beforehand; b and d are made into folders only after staging, so they fail at
    // commit. The errors are joined with "; " in staging order; a and c are put back, e is never
    // created, and b stays an empty folder.
    TempFolder folder;
    const std::string a = folder.file("a.png"), b = folder.file("b.png"), c = folder.file("c.png"),
                      d = folder.file("d.png"), e = folder.file("e.png");
    writeText(a, "old a");
    writeText(c, "old c");
    StagedFiles files;
    for (const std::string& path : {a, b, c, d, e})
        files.stage(path, [](ByteSink& s) { s.write("new", 3); });
    fs::create_directory(b);
    fs::create_directory(d);
    EXPECT_EQ(messageOf([&] { files.commit(); }),
              std::string(cannotCreateFileError(b, EISDIR).what()) + "; " +
                  cannotCreateFileError(d, EISDIR).what());
    EXPECT_EQ(readText(a), "old a");
    EXPECT_EQ(readText(c), "old c");
    EXPECT_FALSE(fs::exists(e));
    EXPECT_TRUE(fs::is_empty(b));
    EXPECT_EQ(visibleAndStaged(folder),
              std::make_pair(std::vector<std::string>{"a.png", "b.png", "c.png", "d.png"}, 0));
}

TEST(StagedFiles, ReplacesManyFiles) {
    TempFolder folder;
    // Three hundred targets, half of them existing, check that a commit handles many staged files
    // at once and leaves none staged.
    const int count = 300;
    StagedFiles files;
    for (int i = 0; i < count; ++i) {
        const std::string path = folder.file("f" + std::to_string(i));
        if (i % 2 == 0)
            writeText(path, "old");
        files.stage(path, [i](ByteSink& s) {
            const std::string text = std::to_string(i);
            s.write(text.data(), text.size());
        });
    }
    files.commit();
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(readText(folder.file("f" + std::to_string(i))), std::to_string(i));
    EXPECT_EQ(visibleAndStaged(folder).first.size(), std::size_t(count));
    EXPECT_EQ(visibleAndStaged(folder).second, 0);
}

// Sets or clears chattr flags of a file or folder; false where the file system or the user
// cannot.
bool setAttributeFlags(const std::string& path, int flags) {
    // FS_IOC_SETFLAGS replaces the whole flag word, so passing 0 clears append-only together with
    // any other flag. Failure to open or to set the flags gives false.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

// In a folder where nothing can be removed (append-only), a target that must be replaced is
// refused before anything changes; a new file that cannot be taken back is named with the
// reason.
TEST(StagedFiles, AnAppendOnlyFolderGetsNothingThatCannotBeTakenBack) {
    // old.png is written before the folder becomes append-only, because nothing can be created or
    // removed freely afterwards.
    TempFolder folder;
    const std::string old = folder.file("old.png"), a = folder.file("a.png"),
                      b = folder.file("b.png");
    writeText(old, "old");
    if (!setAttributeFlags(folder.file(""), FS_APPEND_FL))
        GTEST_SKIP() << "no append-only folders here (chattr +a)";
    // Cleared is declared after folder, so it is destroyed first: the append-only flag is removed
    // before TempFolder's destructor tries to remove the tree.
    struct Cleared {
        std::string path;
        ~Cleared() { setAttributeFlags(path, 0); }
    } cleared{folder.file("")};

    {
        StagedFiles files;
        for (const std::string& path : {a, old})
            files.stage(path, [](ByteSink& s) { s.write("new", 3); });
        // Replacing old.png would need its entry removed or overwritten, which the folder forbids.
        // The commit refuses with EPERM before linking even a.png, since only old.png is visible
        // afterwards.
        EXPECT_EQ(messageOf([&] { files.commit(); }), cannotCreateFileError(old, EPERM).what());
    }
    EXPECT_EQ(readText(old), "old");
    EXPECT_EQ(visibleAndStaged(folder), std::make_pair(std::vector<std::string>{"old.png"}, 0));

    // a.png can be linked in but not removed again when b.png fails after it.
    {
        StagedFiles files;
        for (const std::string& path : {a, b})
            files.stage(path, [](ByteSink& s) { s.write("new", 3); });
        fs::create_directory(b);
        // a.png is linked in first, then b.png fails as a folder. Undoing a.png needs a removal
        // the folder forbids, so the message names b's failure followed by a's failure to be put
        // back.
        EXPECT_EQ(messageOf([&] { files.commit(); }),
                  std::string(cannotCreateFileError(b, EISDIR).what()) + "; ファイル " + a +
                      " を元に戻せません: 操作が許可されていません");
    }
    EXPECT_EQ(visibleAndStaged(folder),
              std::make_pair(std::vector<std::string>{"a.png", "b.png", "old.png"}, 0));
}

// A replaced file keeps its owner and group where the program may set them, and its mode
// without the set-user-ID and set-group-ID bits.
TEST(WriteFileAtomically, AReplacedFileKeepsItsOwnerAndGroupButNoSetIdBits) {
    // Handing a file to another user needs root, so without it the test skips. Nobody is only used
    // as the other user.
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    constexpr uid_t Nobody = 65534;
    TempFolder folder;
    ::chmod(folder.file("").c_str(), 0777);
    const std::string theirs = folder.file("theirs.png"), roots = folder.file("roots.png");
    for (const std::string& path : {theirs, roots})
        writeText(path, "old");
    ASSERT_EQ(::chown(theirs.c_str(), Nobody, Nobody), 0);
    ::chmod(theirs.c_str(), 06754);
    ::chmod(roots.c_str(), 04755);

    // Root replaces a user's file: it stays the user's.
    writeFileAtomically(theirs, [](ByteSink& s) { s.write("new", 3); });
    struct stat info {};
    ASSERT_EQ(::stat(theirs.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, Nobody);
    EXPECT_EQ(info.st_gid, Nobody);
    // 06754 becomes 0754: the owner and group stay, but the set-user-ID and set-group-ID bits are
    // dropped on replacement.
    EXPECT_EQ(info.st_mode & 07777, 0754u);

    // A plain user replaces root's set-user-ID file: it becomes the user's, without the bit.
    const pid_t child = ::fork();
    if (child == 0) {
        // Exit codes tell the parent what happened: 3 means dropping privileges failed, 2 means
        // the write threw, 0 means success. _exit skips atexit handlers and static destructors, so
        // the test framework does not run its teardown in the child.
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(3);
        try {
            writeFileAtomically(roots, [](ByteSink& s) { s.write("new", 3); });
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_EQ(::stat(roots.c_str(), &info), 0);
    EXPECT_EQ(readText(roots), "new");
    // The plain user cannot give the file to root, so the replacement ends up owned by Nobody, and
    // 04755 loses its set-user-ID bit to become 0755.
    EXPECT_EQ(info.st_uid, Nobody);
    EXPECT_EQ(info.st_mode & 07777, 0755u);
}

// Every name of one file gives one identity: links, "..", a linked folder, a hard link, and a
// link that leads nowhere yet with the file it would create.
TEST(TargetIdentity, EveryNameOfAFileIsKnownAsIt) {
    TempFolder folder;
    fs::create_directory(folder.file("sub"));
    writeText(folder.file("a.png"), "a");
    writeText(folder.file("other.png"), "other");
    fs::create_hard_link(folder.file("a.png"), folder.file("hard.png"));
    fs::create_symlink("a.png", folder.file("link.png"));
    fs::create_symlink("sub", folder.file("linked-sub"));
    fs::create_symlink("sub/fresh.png", folder.file("dangling.png"));
    const auto same = [](const std::string& x, const std::string& y) {
        return targetIdentity(x) == targetIdentity(y);
    };
    EXPECT_TRUE(same(folder.file("a.png"), folder.file("hard.png")));
    EXPECT_TRUE(same(folder.file("a.png"), folder.file("link.png")));
    EXPECT_TRUE(same(folder.file("a.png"), folder.file("sub/../a.png")));
    // A link that leads nowhere yet has the same identity as the path it would create, both
    // directly and through a linked folder, although neither file exists.
    EXPECT_TRUE(same(folder.file("dangling.png"), folder.file("sub/fresh.png")));
    EXPECT_TRUE(same(folder.file("dangling.png"), folder.file("linked-sub/fresh.png")));
    EXPECT_FALSE(same(folder.file("a.png"), folder.file("other.png")));
    // Two non-existent names in one folder still differ, so identity includes the final name and
    // not only the folder.
    EXPECT_FALSE(same(folder.file("sub/fresh.png"), folder.file("sub/other.png")));
}

} // namespace
} // namespace tintlace
