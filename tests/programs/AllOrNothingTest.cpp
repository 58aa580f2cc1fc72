// Runs of the built executable under faults and signals: a run either does all it was asked
// or leaves every file as it was, and says so.
#include "RunProgram.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace tintlace::testing {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

int hiddenTemporaries(const std::string& dir) {
    const std::vector<std::string> names = namesIn(dir);
    return static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& n) {
        return n.starts_with(".tintlace-");
    }));
}

// Files staged in `dir` by the process: hidden temporaries there and anonymous files in it
// that it holds open ("DIR/#INODE (deleted)" in /proc).
int stagedFiles(pid_t pid, const std::string& dir) {
    const std::string anonymous = fs::canonical(dir).string() + "/#";
    std::set<std::string> files;
    std::error_code error;
    for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", error), end;
         !error && it != end; it.increment(error)) {
        std::error_code ignored;
        const std::string file = fs::read_symlink(it->path(), ignored).string();
        if (file.starts_with(anonymous))
            files.insert(file);
    }
    return hiddenTemporaries(dir) + static_cast<int>(files.size());
}

bool waitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A batch file in `dir` of `count` PNG banners b0.png, b1.png, ... in `dir`.
std::string bannerBatch(const std::string& dir, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += R"({"png": ")" + dir + "/b" + std::to_string(i) + R"(.png", "text": "Banner )" +
                 std::to_string(i) + "\"}\n";
    const std::string path = dir + "/banners.jsonl";
    writeBytes(path, lines);
    return path;
}

std::string programOnPath(const std::string& name) {
    for (const char* folder : {"/usr/bin/", "/bin/", "/usr/sbin/", "/sbin/"})
        if (::access((std::string(folder) + name).c_str(), X_OK) == 0)
            return folder + name;
    return "";
}

TEST(AllOrNothing, AnInterruptedBatchLeavesNothingBehind) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // With few descriptors allowed, the files beyond the first few are hidden temporaries
        // instead of anonymous ones: those are the ones an interruption must remove itself.
        for (const bool named : {false, true}) {
            SCOPED_TRACE(std::string(strsignal(signal)) + (named ? ", named" : ", anonymous"));
            QTemporaryDir tmp;
            const std::string dir = tmp.path().toStdString();
            writeBytes(dir + "/b0.png", "old picture");
            SpawnSetup setup;
            if (named)
                setup.openFilesLimit = 272;
            SpawnedTintlace run({"--batch", bannerBatch(dir, 300)}, setup);
            const bool staged = waitFor([&] {
                return named ? hiddenTemporaries(dir) >= 2 : stagedFiles(run.pid(), dir) >= 3;
            });
            ::kill(run.pid(), signal);
            const int status = run.wait();
            ASSERT_TRUE(staged) << run.err();
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
            EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"b0.png", "banners.jsonl"}));
            EXPECT_EQ(readBytes(dir + "/b0.png"), "old picture");
        }
    }
}

// Other signals that end a program, sent while named temporaries stand: the same clean end.
TEST(AllOrNothing, EveryCatchableSignalLeavesNothingBehind) {
    for (const int signal : {SIGQUIT, SIGPIPE, SIGUSR1, SIGALRM}) {
        SCOPED_TRACE(strsignal(signal));
        QTemporaryDir tmp;
        const std::string dir = tmp.path().toStdString();
        writeBytes(dir + "/b0.png", "old picture");
        SpawnSetup setup;
        setup.openFilesLimit = 272;
        setup.wrapper = {"sh", "-c", R"(ulimit -c 0; exec "$@")", "sh"}; // no core file
        SpawnedTintlace run({"--batch", bannerBatch(dir, 300)}, setup);
        const bool staged = waitFor([&] { return hiddenTemporaries(dir) >= 2; });
        ::kill(run.pid(), signal);
        const int status = run.wait();
        ASSERT_TRUE(staged) << run.err();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"b0.png", "banners.jsonl"}));
        EXPECT_EQ(readBytes(dir + "/b0.png"), "old picture");
    }
}

// A signal that the parent ignored (nohup, a script's "&") stays ignored: the batch goes on.
TEST(AllOrNothing, AnIgnoredSignalDoesNotEndTheRun) {
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    SpawnSetup setup;
    setup.wrapper = {"sh", "-c", R"(trap '' HUP; exec "$@")", "sh"};
    SpawnedTintlace run({"--batch", bannerBatch(dir, 100)}, setup);
    const bool staged = waitFor([&] { return stagedFiles(run.pid(), dir) >= 3; });
    ::kill(run.pid(), SIGHUP);
    const int status = run.wait();
    ASSERT_TRUE(staged) << run.err();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << run.err();
    EXPECT_EQ(namesIn(dir).size(), 101u);
}

// A batch of markup files b0.html ... in `dir`, "old" in every other one beforehand.
std::string markupBatch(const std::string& dir, int count, const std::string& text,
                        const std::string& name = "markup.jsonl") {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += R"({"css": true, "text": ")" + text + R"(", "out": ")" + dir + "/b" +
                 std::to_string(i) + ".html\"}\n";
    writeBytes(dir + "/" + name, lines);
    return dir + "/" + name;
}

// The contents of b0.html ... b<count-1>.html, each once ("" for a missing file).
std::set<std::string> markupContents(const std::string& dir, int count) {
    std::set<std::string> contents;
    for (int i = 0; i < count; ++i)
        contents.insert(readBytes(dir + "/b" + std::to_string(i) + ".html"));
    return contents;
}

bool ended(pid_t pid) {
    const std::string stat = readBytes("/proc/" + std::to_string(pid) + "/stat");
    const auto paren = stat.rfind(')');
    return paren == std::string::npos || stat.substr(paren + 2, 1) == "Z";
}

// A run killed (SIGKILL) in the middle of putting its files in place leaves a journal; the
// next run into the folder rolls that commit back or forward, says so, and leaves no hidden
// file.
TEST(AllOrNothing, TheNextRunFinishesACommitThatWasKilled) {
    constexpr int Count = 1000;
    int caught = 0;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir tmp;
        const std::string dir = tmp.path().toStdString();
        for (int i = 0; i < Count; i += 2)
            writeBytes(dir + "/b" + std::to_string(i) + ".html", "old");
        const std::string batch = markupBatch(dir, Count, "new");
        SpawnedTintlace run({"--batch", batch});
        // b1.html is the first new file put in place.
        const std::string journal = dir + "/.tintlace-journal";
        waitFor([&] { return fs::exists(dir + "/b1.html") || ended(run.pid()); });
        ::kill(run.pid(), SIGKILL);
        run.wait();
        const bool left = fs::exists(journal);
        caught += left;

        writeBytes(dir + "/one.jsonl", R"({"css": true, "out": ")" + dir + "/one.html\"}\n");
        const ProcessResult next = runTintlace({"--batch", dir + "/one.jsonl"});
        EXPECT_EQ(next.exitCode, 0) << next.err;
        if (left) {
            EXPECT_TRUE(next.err == "tintlace: " + fs::canonical(dir).string() +
                                        " で中断された書き込みを元に戻しました\n" ||
                        next.err == "tintlace: " + fs::canonical(dir).string() +
                                        " で中断された書き込みを最後まで済ませました\n")
                << next.err;
        }
        const std::set<std::string> contents = markupContents(dir, Count);
        const bool allOld = contents == std::set<std::string>{"", "old"};
        EXPECT_TRUE(allOld || contents.size() == 1) << contents.size();
        EXPECT_EQ(hiddenTemporaries(dir), 0);
    }
    if (caught == 0)
        std::cout << "no run was killed in the middle of its commit\n";
}

// Two runs over the same files at once: one waits for the other, and every file ends as one of
// them made it.
TEST(AllOrNothing, RunsOverTheSameFilesDoNotMix) {
    constexpr int Count = 2000;
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    const std::string a = markupBatch(dir, Count, "A", "a.jsonl");
    const std::string b = markupBatch(dir, Count, "B", "b.jsonl");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        SpawnedTintlace first({"--batch", a});
        SpawnedTintlace second({"--batch", b});
        const int firstStatus = first.wait(), secondStatus = second.wait();
        EXPECT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0) << first.err();
        EXPECT_TRUE(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 0) << second.err();
        EXPECT_EQ(markupContents(dir, Count).size(), 1u);
        EXPECT_EQ(hiddenTemporaries(dir), 0);
    }
}

// b.png is a mount point (a file bound over it in a mount namespace of its own), which no
// rename may replace: the batch must leave a.png as it was and create no c.png.
TEST(AllOrNothing, ABatchWithATargetThatCannotBeReplacedChangesNoTarget) {
    const std::string unshare = programOnPath("unshare");
    if (unshare.empty() || std::system((unshare + " -Urm true 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no mount namespace for this user";
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    fs::create_directory(dir + "/out");
    writeBytes(dir + "/out/a.png", "old a");
    writeBytes(dir + "/out/b.png", "old b");
    writeBytes(dir + "/bound", "bound");
    std::string batch;
    for (const char* name : {"a", "b", "c"})
        batch += R"({"png": ")" + dir + "/out/" + name + R"(.png", "text": ")" + name + "\"}\n";
    writeBytes(dir + "/batch.jsonl", batch);
    SpawnSetup setup;
    setup.wrapper = {unshare, "-Urm", "sh", "-c",
                     // The message is checked in Japanese, whatever language the tests run in.
                     R"(mount --bind "$1" "$2" || exit 99; shift 2;
                        LANGUAGE= LC_ALL=ja_JP.UTF-8 exec "$@")",
                     "sh", dir + "/bound", dir + "/out/b.png"};
    SpawnedTintlace run({"--batch", dir + "/batch.jsonl"}, setup);
    const int status = run.wait();
    if (WIFEXITED(status) && WEXITSTATUS(status) == 99)
        GTEST_SKIP() << "no bind mount here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status << run.err();
    EXPECT_EQ(run.err(), "tintlace: ファイル " + dir + "/out/b.png を作成できません: 使用中です\n");
    EXPECT_EQ(readBytes(dir + "/out/a.png"), "old a");
    EXPECT_EQ(readBytes(dir + "/out/b.png"), "old b");
    EXPECT_EQ(namesIn(dir + "/out"), (std::vector<std::string>{"a.png", "b.png"}));
}

TEST(AllOrNothing, AFailureToWriteStandardOutputIsReported) {
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    writeBytes(dir + "/markup.jsonl", "{\"html\": true, \"text\": \"A\"}\n");
    const bool haveFull = fs::exists("/dev/full");
    struct Case {
        const char* name;
        Args args;
        SpawnSetup setup;
        const char* reason;
    };
    SpawnSetup full, closed, limited;
    full.standardOutput = "/dev/full";
    closed.standardOutput = "";
    limited.standardOutput = dir + "/limited.html";
    // Room for the message on standard error (a file as well), not for the markup.
    limited.fileSizeLimit = 100;
    std::vector<Case> cases = {
        {"closed", {"--css"}, closed, "Bad file descriptor"},
        {"file-size limit",
         {"--css", "--text", "longer than the limit"},
         limited,
         "File too large"},
    };
    if (haveFull) {
        cases.push_back(
            {"full device", {"--html", "--text", "A"}, full, "No space left on device"});
        cases.push_back({"help, full device", {"--help"}, full, "No space left on device"});
        cases.push_back({"batch, full device",
                         {"--batch", dir + "/markup.jsonl"},
                         full,
                         "No space left on device"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpawnedTintlace run(c.args, c.setup);
        const int status = run.wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_EQ(run.err(),
                  std::string("tintlace: cannot write standard output: ") + c.reason + "\n");
    }

    // Nothing for standard output, nothing to report; no file takes its place either.
    SpawnedTintlace picture({"--png", dir + "/a.png", "--text", "A"}, closed);
    const int status = picture.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << picture.err();
    EXPECT_EQ(readBytes(dir + "/a.png").substr(0, 4), "\x89PNG");
}

// A link is written through, never replaced by a file: here one to the program's own standard
// output (as /dev/stdout is), which leads on to a file.
TEST(AllOrNothing, APictureWrittenThroughALinkReachesItsTarget) {
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    fs::create_symlink("/proc/self/fd/1", dir + "/stdout");
    SpawnSetup setup;
    setup.standardOutput = dir + "/out.png";
    SpawnedTintlace run({"--png", dir + "/stdout", "--text", "Hi"}, setup);
    const int status = run.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << run.err();
    EXPECT_TRUE(fs::is_symlink(dir + "/stdout"));
    EXPECT_EQ(readBytes(dir + "/out.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"out.png", "stdout"}));
}

} // namespace
} // namespace tintlace::testing
