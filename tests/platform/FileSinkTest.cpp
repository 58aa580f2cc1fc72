#include "platform/FileSink.h"
#include "platform/ByteSink.h"
#include "platform/UserError.h"

#include "platform/FileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tintlace {
namespace {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        m_path = fs::temp_directory_path() /
                 ("tintlace-sink-" + std::to_string(::getpid()) + "-" + std::to_string(s_next++));
        fs::create_directories(m_path);
    }
    ~TempFolder() { fs::remove_all(m_path); }
    std::string file(const std::string& name) const { return (m_path / name).string(); }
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
    sink.write("", 0);
    sink.write("c", 1);
    EXPECT_EQ(std::string(sink.bytes().begin(), sink.bytes().end()), "abc");
}

TEST(FileSink, CreatesTruncatesAndReportsFailures) {
    TempFolder folder;
    const std::string path = folder.file("a.bin");
    writeText(path, "old contents that are longer");
    {
        FileSink file(path);
        file.write("new", 3);
        file.close();
    }
    EXPECT_EQ(readText(path), "new");
    const std::string missing = folder.file("missing/a.bin");
    EXPECT_EQ(messageOf([&] { FileSink file(missing); }), cannotCreateFileError(missing).what());
    if (fs::exists("/dev/full")) {
        FileSink full("/dev/full");
        EXPECT_EQ(messageOf([&] { full.write("x", 1); }), cannotWriteError("/dev/full").what());
    }
}

TEST(WriteFileAtomically, ReplacesOnlyAfterASuccessfulWrite) {
    TempFolder folder;
    const std::string path = folder.file("scheme.tlc");
    writeText(path, "old");
    writeFileAtomically(path, [](ByteSink& s) { s.write("new contents", 12); });
    EXPECT_EQ(readText(path), "new contents");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"scheme.tlc"});

    EXPECT_THROW(writeFileAtomically(path,
                                     [](ByteSink& s) {
                                         s.write("half", 4);
                                         throw std::runtime_error("interrupted");
                                     }),
                 std::runtime_error);
    EXPECT_EQ(readText(path), "new contents");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"scheme.tlc"});
}

TEST(WriteFileAtomically, TargetsThatCannotBeMade) {
    TempFolder folder;
    fs::create_directory(folder.file("folder"));
    const std::string cases[] = {folder.file("missing/x.png"), folder.file("folder"),
                                 folder.file("x/"), ""};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(
            messageOf([&] { writeFileAtomically(path, [](ByteSink& s) { s.write("x", 1); }); }),
            cannotCreateFileError(path).what());
    }
    EXPECT_EQ(folder.names(), std::vector<std::string>{"folder"});
    EXPECT_TRUE(fs::is_empty(folder.file("folder")));
}

TEST(WriteFileAtomically, OnlyRegularFilesAndLinksToThemAreReplaced) {
    TempFolder folder;
    const std::string pipe = folder.file("pipe.png");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const std::string pipeLink = folder.file("pipe-link.png");
    fs::create_symlink(pipe, pipeLink);
    std::vector<std::string> refused = {pipe, pipeLink};
    // A node like /dev/null, made here so that a failure cannot replace the real one. Only
    // root may make it (and only root could replace /dev/null).
    const std::string device = folder.file("null.png");
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (haveDevice)
        refused.push_back(device);
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_EQ(
            messageOf([&] { writeFileAtomically(path, [](ByteSink& s) { s.write("x", 1); }); }),
            cannotCreateFileError(path).what());
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_symlink(pipeLink));
    EXPECT_EQ(fs::is_character_file(device), haveDevice);

    const std::string plain = folder.file("plain.png");
    writeText(plain, "old");
    const std::string plainLink = folder.file("plain-link.png");
    fs::create_symlink(plain, plainLink);
    writeFileAtomically(plainLink, [](ByteSink& s) { s.write("new", 3); });
    EXPECT_EQ(readText(plainLink), "new");
    EXPECT_EQ(folder.names().size(), refused.size() + 2) << "no temporary file may stay behind";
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
    EXPECT_EQ(message, cannotWriteError(path).what());
    EXPECT_EQ(readText(path), "old");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"picture.bmp"});
}

TEST(WriteFileAtomically, BareFileNameUsesTheCurrentFolder) {
    TempFolder folder;
    const fs::path before = fs::current_path();
    fs::current_path(folder.file(""));
    writeFileAtomically("here.txt", [](ByteSink& s) { s.write("x", 1); });
    fs::current_path(before);
    EXPECT_EQ(readText(folder.file("here.txt")), "x");
}

// The names of the folder that are not hidden temporaries, and the number of temporaries.
std::pair<std::vector<std::string>, int> visibleAndHidden(const TempFolder& folder) {
    std::vector<std::string> visible;
    int hidden = 0;
    for (const std::string& name : folder.names()) {
        if (name.starts_with(".tintlace-"))
            ++hidden;
        else
            visible.push_back(name);
    }
    std::sort(visible.begin(), visible.end());
    return {visible, hidden};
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
    EXPECT_EQ(visibleAndHidden(folder), std::make_pair(std::vector<std::string>{"old.png"}, 2));

    files.commit();
    EXPECT_EQ(readText(old), "one");
    EXPECT_EQ(readText(fresh), "two");
    EXPECT_EQ(fs::status(old).permissions(), fs::perms(0640)) << "a replaced file keeps its bits";
    EXPECT_EQ(visibleAndHidden(folder),
              std::make_pair(std::vector<std::string>{"new.png", "old.png"}, 0));
}

TEST(StagedFiles, ASetGivenUpLeavesEveryTargetAsItWas) {
    TempFolder folder;
    const std::string old = folder.file("old.png");
    writeText(old, "old");
    fs::create_directory(folder.file("folder"));
    {
        StagedFiles files;
        files.stage(old, [](ByteSink& s) { s.write("new", 3); });
        EXPECT_THROW(files.stage(folder.file("b.png"),
                                 [](ByteSink& s) {
                                     s.write("half", 4);
                                     throw std::runtime_error("interrupted");
                                 }),
                     std::runtime_error);
        EXPECT_EQ(messageOf([&] { files.stage(folder.file("folder"), [](ByteSink&) {}); }),
                  cannotCreateFileError(folder.file("folder")).what());
        EXPECT_EQ(visibleAndHidden(folder).second, 1) << "the first file stays staged";
    }
    EXPECT_EQ(readText(old), "old");
    EXPECT_EQ(visibleAndHidden(folder),
              std::make_pair(std::vector<std::string>{"folder", "old.png"}, 0));
}

TEST(StagedFiles, ATargetThatBecameAFolderStopsTheCommitThere) {
    TempFolder folder;
    const std::string a = folder.file("a.png"), b = folder.file("b.png"), c = folder.file("c.png");
    StagedFiles files;
    for (const std::string& path : {a, b, c})
        files.stage(path, [](ByteSink& s) { s.write("new", 3); });
    fs::create_directory(b);
    EXPECT_EQ(messageOf([&] { files.commit(); }), cannotCreateFileError(b).what());
    EXPECT_EQ(readText(a), "new") << "renamed before the failure";
    EXPECT_TRUE(fs::is_empty(b));
    EXPECT_FALSE(fs::exists(c));
    EXPECT_EQ(visibleAndHidden(folder).second, 0);
}

TEST(StagedFiles, ReplacesMoreFilesThanItHoldsOpenAtOnce) {
    TempFolder folder;
    const int count = 300; // more than the 256 that a commit holds open at once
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
    EXPECT_EQ(visibleAndHidden(folder).first.size(), std::size_t(count));
    EXPECT_EQ(visibleAndHidden(folder).second, 0);
}

} // namespace
} // namespace tintlace
