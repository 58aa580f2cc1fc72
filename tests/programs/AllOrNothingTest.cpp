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
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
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
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status << run.err();
    EXPECT_EQ(run.err(), "tintlace: ファイル " + dir + "/out/b.png を作成できません: 使用中です\n");
    EXPECT_EQ(readBytes(dir + "/out/a.png"), "old a");
    EXPECT_EQ(readBytes(dir + "/out/b.png"), "old b");
    EXPECT_EQ(namesIn(dir + "/out"), (std::vector<std::string>{"a.png", "b.png"}));
}

// The locale variables of this process for the programs it starts, put back when it ends.
class LanguageOfRuns {
public:
    explicit LanguageOfRuns(const char* locale) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("LANG", locale, 1);
    }
    ~LanguageOfRuns() {
        for (const auto& [name, value] : m_saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST(AllOrNothing, AFailureToWriteStandardOutputIsReported) {
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    writeBytes(dir + "/markup.jsonl", "{\"html\": true, \"text\": \"A\"}\n");
    const bool haveFull = fs::exists("/dev/full");
    struct Case {
        const char* name;
        Args args;
        SpawnSetup setup;
        const char* japanese;
        const char* english;
    };
    SpawnSetup full, closed, limited;
    full.standardOutput = "/dev/full";
    closed.standardOutput = "";
    limited.standardOutput = dir + "/limited.html";
    // Room for the message on standard error (a file as well), not for the markup.
    limited.fileSizeLimit = 100;
    std::vector<Case> cases = {
        {"closed", {"--css"}, closed, "書き込み用に開かれていません", "Not open for writing"},
        {"file-size limit",
         {"--css", "--text", "longer than the limit"},
         limited,
         "ファイルが大きすぎます",
         "File too large"},
    };
    if (haveFull) {
        for (const Args& args : {Args{"--html", "--text", "A"}, Args{"--help"},
                                 Args{"--batch", dir + "/markup.jsonl"}})
            cases.push_back({"full device", args, full, "デバイスに空き領域がありません",
                             "No space left on device"});
    }
    for (const Case& c : cases) {
        for (const bool japanese : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + " " + c.args[0] + (japanese ? " ja" : " en"));
            const LanguageOfRuns language(japanese ? "ja_JP.UTF-8" : "en_US.UTF-8");
            SpawnedTintlace run(c.args, c.setup);
            const int status = run.wait();
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
            EXPECT_EQ(run.err(),
                      japanese
                          ? std::string("tintlace: 標準出力に書き込めません: ") + c.japanese + "\n"
                          : std::string("tintlace: Cannot write standard output: ") + c.english +
                                "\n");
        }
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

// Runs the program as a plain user when the tests run as root, who may open any file: the
// wrapper for SpawnSetup, empty when no switch is needed, nullopt when none can be made.
std::optional<std::vector<std::string>> asPlainUser() {
    if (::geteuid() != 0)
        return std::vector<std::string>{};
    const std::string setpriv = programOnPath("setpriv");
    if (setpriv.empty())
        return std::nullopt;
    std::vector<std::string> wrapper = {setpriv, "--reuid=65534", "--regid=65534",
                                        "--clear-groups"};
    // The build folder may lie where a plain user cannot reach the program or its module (a
    // private temporary folder): then there is nothing to test as that user.
    SpawnSetup setup;
    setup.wrapper = wrapper;
    SpawnedTintlace probe({"--svg", "-", "--text", "A"}, setup);
    const int status = probe.wait();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return wrapper;
}

// What cannot be read or written says why; the system's refusals (no permission, a file-size
// limit as a full disk would) exit with 1, a name that leads to nothing usable with 2.
TEST(AllOrNothing, FailuresSayTheirReasonAndTheSystemsExitWith1) {
    const std::optional<std::vector<std::string>> plainUser = asPlainUser();
    if (!plainUser)
        GTEST_SKIP() << "no way to run the program as a plain user (setpriv missing, or the "
                        "build folder out of that user's reach)";
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    writeBytes(dir + "/locked.jsonl", "{\"html\": true}\n");
    writeBytes(dir + "/locked.tlc", "[x]\r\n");
    fs::permissions(dir + "/locked.jsonl", fs::perms::none);
    fs::permissions(dir + "/locked.tlc", fs::perms::none);
    fs::create_directory(dir + "/folder.jsonl");
    fs::create_directory(dir + "/open");
    fs::permissions(dir + "/open", fs::perms::all);
    fs::create_directory(dir + "/readonly");
    fs::permissions(dir + "/readonly", fs::perms::owner_read | fs::perms::owner_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
    std::string huge;
    while (huge.size() <= 1024 * 1024)
        huge += "0\r\n";
    writeBytes(dir + "/huge.tlc", huge);
    writeBytes(dir + "/limited.jsonl",
               "{\"svg\": \"" + dir + "/open/limited.svg\", \"text\": \"A\"}\n");

    struct Case {
        const char* name;
        Args args;
        int status;
        std::string message;
        std::optional<rlim_t> fileSizeLimit = std::nullopt;
    };
    const std::string cannotOpen = "tintlace: ファイル " + dir;
    const Case cases[] = {
        {"missing batch file",
         {"--batch", dir + "/missing.jsonl"},
         2,
         cannotOpen + "/missing.jsonl は開けません: そのようなファイルやフォルダはありません\n"},
        {"batch file that is a folder",
         {"--batch", dir + "/folder.jsonl"},
         2,
         cannotOpen + "/folder.jsonl は開けません: フォルダです\n"},
        {"batch file without permission",
         {"--batch", dir + "/locked.jsonl"},
         1,
         cannotOpen + "/locked.jsonl は開けません: アクセスが許可されていません\n"},
        {"missing scheme",
         {"--html", "--scheme", dir + "/missing.tlc"},
         2,
         cannotOpen + "/missing.tlc は開けません: そのようなファイルやフォルダはありません\n"},
        {"scheme that is a folder",
         {"--html", "--scheme", dir + "/folder.jsonl"},
         2,
         cannotOpen + "/folder.jsonl は開けません: 通常のファイルではありません\n"},
        {"scheme over the limit",
         {"--html", "--scheme", dir + "/huge.tlc"},
         2,
         cannotOpen + "/huge.tlc は開けません: 上限の 1 MiB を超えています\n"},
        {"scheme without permission",
         {"--html", "--scheme", dir + "/locked.tlc"},
         1,
         cannotOpen + "/locked.tlc は開けません: アクセスが許可されていません\n"},
        {"picture in a folder without permission",
         {"--svg", dir + "/readonly/a.svg", "--text", "A"},
         1,
         cannotOpen + "/readonly/a.svg を作成できません: アクセスが許可されていません\n"},
        {"picture in a missing folder",
         {"--svg", dir + "/missing/a.svg", "--text", "A"},
         2,
         cannotOpen +
             "/missing/a.svg を作成できません: そのようなファイルやフォルダはありません\n"},
        {"picture beyond a file-size limit",
         {"--svg", dir + "/open/limited.svg", "--text", "A"},
         1,
         cannotOpen + "/open/limited.svg を作成できません: ファイルが大きすぎます\n",
         200},
        {"batch line beyond a file-size limit",
         {"--batch", dir + "/limited.jsonl"},
         1,
         "tintlace: line 1: " + dir +
             "/open/limited.svg に書き込めません: ファイルが大きすぎます\n",
         200},
    };
    const LanguageOfRuns language("ja_JP.UTF-8");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpawnSetup setup;
        setup.wrapper = *plainUser;
        setup.fileSizeLimit = c.fileSizeLimit;
        SpawnedTintlace run(c.args, setup);
        const int status = run.wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << status;
        EXPECT_EQ(run.err(), c.message);
    }
    EXPECT_TRUE(fs::is_empty(dir + "/open"));
}

// /dev/stdout, /dev/stderr, /dev/fd/N and /proc/self/fd/N are the descriptors the program was
// given: written through where a shell's earlier output ends, never replaced by a file.
TEST(AllOrNothing, PathsOfTheGivenDescriptorsAreWrittenThrough) {
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1); // one PNG, byte for byte, in every run
    const std::string png = runTintlace({"--png", "-", "--text", "X"}).out;
    const std::string bbcode = runTintlace({"--bbcode", "--text", "A"}).out;
    ASSERT_EQ(png.substr(0, 4), "\x89PNG");
    fs::create_symlink("/dev/stdout", dir + "/link");
    const std::string out = dir + "/out";
    // A line before and after the run on standard output, or on descriptor 7, both to `out`.
    const std::vector<std::string> onStandardOutput = {"sh", "-c",
                                                       R"(echo HEADER; "$@"; echo TRAILER)", "sh"};
    const std::vector<std::string> onDescriptor7 = {
        "sh", "-c", R"(exec 7>"$0"; echo HEADER >&7; "$@"; echo TRAILER >&7)", out};
    for (const std::string& path :
         {std::string("/dev/stdout"), std::string("/proc/self/fd/1"), std::string("/dev/fd/1"),
          dir + "/link", std::string("/proc/self/fd/7"), std::string("/dev/fd/7")}) {
        SCOPED_TRACE(path);
        const bool seven = path.ends_with("/7");
        SpawnSetup setup;
        setup.standardOutput = seven ? "/dev/null" : out;
        setup.wrapper = seven ? onDescriptor7 : onStandardOutput;
        SpawnedTintlace run({"--png", path, "--text", "X"}, setup);
        const int status = run.wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << run.err();
        EXPECT_EQ(readBytes(out), "HEADER\n" + png + "TRAILER\n");
    }
    {
        SpawnedTintlace run({"--png", "/dev/stderr", "--text", "X"});
        EXPECT_EQ(run.wait(), 0);
        EXPECT_EQ(run.err(), png);
    }
    {
        // Many lines may name standard output; none of them is a file written twice.
        writeBytes(dir + "/batch.jsonl",
                   R"({"png": "/dev/stdout", "text": "X"})"
                   "\n"
                   R"({"bbcode": true, "text": "A", "out": "/dev/stdout"})"
                   "\n"
                   R"({"bbcode": true, "text": "A", "out": "/proc/self/fd/1"})"
                   "\n"
                   R"({"png": "-", "text": "X"})"
                   "\n");
        SpawnSetup setup;
        setup.standardOutput = out;
        setup.wrapper = onStandardOutput;
        SpawnedTintlace run({"--batch", dir + "/batch.jsonl"}, setup);
        const int status = run.wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << run.err();
        EXPECT_EQ(readBytes(out), "HEADER\n" + png + bbcode + bbcode + png + "TRAILER\n");
    }
    {
        // A descriptor the program was not given is not one to write to.
        SpawnedTintlace run({"--png", "/proc/self/fd/9", "--text", "X"});
        const int status = run.wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status << run.err();
    }
    ::unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"batch.jsonl", "link", "out"}));
}

} // namespace
} // namespace tintlace::testing
