// A module's file is checked with plain reads before it is mapped: a cut copy is refused with a
// message instead of faulting when its missing pages are touched.
#include "platform/ModuleFile.h"
#include "FileTestSupport.h"
#include "platform/ExecutablePath.h"
#include "platform/UserError.h"

#include <elf.h>
#include <link.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tintlace::testing {
namespace {

namespace fs = std::filesystem;

// The test program itself is a shared object of this machine (a position-independent
// executable) with a build-id note and section headers at its end.
std::string ownFile() {
    return fs::read_symlink("/proc/self/exe").string();
}

TEST(ModuleFile, ReadsTheNotesOfAWholeFile) {
    EXPECT_TRUE(readModuleNote(ownFile(), "GNU", NT_GNU_BUILD_ID).has_value());
    EXPECT_EQ(readModuleNote(ownFile(), "TINTLACE", 1), std::nullopt);
}

TEST(ModuleFile, RefusesEveryCutCopyAndWhatIsNoModule) {
    TempDir dir;
    const std::string whole = readBytes(ownFile());
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason; // part of the message
    };
    const Case cases[] = {
        {"empty", "", "途中で切れています"},
        {"half an ELF header", whole.substr(0, 32), "途中で切れています"},
        {"the ELF header alone", whole.substr(0, sizeof(ElfW(Ehdr))), "途中で切れています"},
        {"into the segments", whole.substr(0, 4096), "途中で切れています"},
        {"half", whole.substr(0, whole.size() / 2), "途中で切れています"},
        {"one byte short", whole.substr(0, whole.size() - 1), "途中で切れています"},
        {"text", std::string(200, 'x'), "共有ライブラリではありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / "module.so";
        writeBytes(path, c.bytes);
        try {
            readModuleNote(path, "TINTLACE", 1);
            ADD_FAILURE() << "not refused";
        } catch (const UserError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(path), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
    EXPECT_THROW(readModuleNote(dir / "missing.so", "TINTLACE", 1), UserError);
    EXPECT_THROW(readModuleNote(dir.path(), "TINTLACE", 1), UserError);
}

TEST(ExecutablePath, FallsBackOnTheStartNameWithoutProc) {
    const std::string own = ownFile();
    EXPECT_EQ(executablePath(), own);
    // ctest starts the test by its full path, the name the fallback resolves.
    EXPECT_EQ(executablePath("/nonexistent/proc/self/exe"), fs::canonical(own).string());
}

} // namespace
} // namespace tintlace::testing
