// The Qt GUI module is loaded only from the executable's own folder, and only when it is whole
// and of the executable's build; any other is refused with a message before it is mapped.
#include "RunProgram.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tintlace::testing {
namespace {

namespace fs = std::filesystem;

const std::string ModuleName = "tintlace-qtgui.so";

fs::path builtModule() {
    return programPath().parent_path() / ModuleName;
}

ProcessResult run(const std::string& program, const std::vector<std::string>& args,
                  const char* lang, const std::string& workingDir = "") {
    return runProgram(program, args, "", workingDir, lang);
}

// The built module with the last character of the version in its note changed.
std::string moduleOfAnotherBuild() {
    std::string bytes = readBytes(builtModule().string());
    const std::string owner("TINTLACE\0\0\0\0", 12);
    const std::size_t note = bytes.find(owner);
    EXPECT_NE(note, std::string::npos);
    const std::size_t versionEnd = bytes.find('\0', note + owner.size());
    char& last = bytes[versionEnd - 1];
    last = last == '0' ? '1' : '0';
    return bytes;
}

TEST(QtGuiModule, BrokenModulesAreRefusedWithAMessage) {
    const std::string whole = readBytes(builtModule().string());
    struct Case {
        const char* name;
        std::string module;
        const char* reason; // in the English message
    };
    const Case cases[] = {
        {"empty", "", "cut short"},
        {"cut in its headers", whole.substr(0, 100), "cut short"},
        {"cut in half", whole.substr(0, whole.size() / 2), "cut short"},
        {"one byte short", whole.substr(0, whole.size() - 1), "cut short"},
        {"of another build", moduleOfAnotherBuild(), "another build"},
    };
    QTemporaryDir dir;
    const std::string program = dir.path().toStdString() + "/tintlace";
    fs::copy_file(programPath(), program);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(dir.path().toStdString() + "/" + ModuleName, c.module);
        // A picture of the command line, and the window.
        const ProcessResult picture = run(program, {"--png", "-", "--text", "x"}, "en_US.UTF-8");
        EXPECT_EQ(picture.exitCode, 2);
        EXPECT_NE(picture.err.find(ModuleName), std::string::npos) << picture.err;
        EXPECT_NE(picture.err.find(c.reason), std::string::npos) << picture.err;
        EXPECT_EQ(picture.out, "");
        const ProcessResult window = run(program, {}, "en_US.UTF-8");
        EXPECT_EQ(window.exitCode, 1);
        EXPECT_NE(window.err.find(c.reason), std::string::npos) << window.err;
    }
    // The message is in the user's language.
    const ProcessResult japanese = run(program, {}, "ja_JP.UTF-8");
    EXPECT_NE(japanese.err.find("別のビルドのモジュールです"), std::string::npos) << japanese.err;
}

// Runs `program` with `args` in `workingDir` where /proc is empty (a mount namespace of its own
// with an empty file system over it), as in a container or a chroot without /proc.
ProcessResult runWithoutProc(const std::string& workingDir, const std::string& program,
                             const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--user",  "--map-root-user",
                                    "--mount", "sh",
                                    "-c",      "mount -t tmpfs none /proc && exec \"$@\"",
                                    "sh",      program};
    all.insert(all.end(), args.begin(), args.end());
    return run("unshare", all, "en_US.UTF-8", workingDir);
}

TEST(QtGuiModule, WithoutProcTheModuleIsFoundBesideTheProgramOnly) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' run-time needs /proc, which this test takes away";
#endif
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    if (run("unshare", {"--user", "--map-root-user", "--mount", "true"}, "C").exitCode != 0)
        GTEST_SKIP() << "this machine cannot make a mount namespace (unshare)";
    fs::create_directories(root + "/bin");
    fs::create_directories(root + "/work");
    fs::create_directories(root + "/alone");
    fs::copy_file(programPath(), root + "/bin/tintlace");
    fs::copy_file(builtModule(), root + "/bin/" + ModuleName);
    fs::copy_file(programPath(), root + "/alone/tintlace");
    // A module planted in the working folder, whole and of this build.
    fs::copy_file(builtModule(), root + "/work/" + ModuleName);
    const std::vector<std::string> args = {"--png", "-", "--text", "x"};

    const std::string work = root + "/work";
    for (const std::string& program : {root + "/bin/tintlace", std::string("../bin/tintlace")}) {
        SCOPED_TRACE(program);
        const ProcessResult result = runWithoutProc(work, program, args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out.substr(0, 4), "\x89PNG");
    }
    // Beside a program without its module, the planted one is not taken.
    const ProcessResult alone = runWithoutProc(work, root + "/alone/tintlace", args);
    EXPECT_EQ(alone.exitCode, 2);
    EXPECT_NE(alone.err.find(root + "/lib/tintlace/" + ModuleName), std::string::npos) << alone.err;
}

} // namespace
} // namespace tintlace::testing
