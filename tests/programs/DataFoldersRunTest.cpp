// The folders of a real run: a copy of the built executable in a folder of its own, with the
// user's folders under a temporary home.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

namespace tintlace::testing {
namespace {

namespace fs = std::filesystem;

// A scheme whose text is `text`, coloured red.
void writeScheme(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    const std::string lines[] = {"[x]", "[x]", text,  "none", "5", "0", "0",   "0", "[x]", "255",
                                 "0",   "0",   "[x]", "0",    "0", "0", "[x]", "0", "0",   "0"};
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines)
        out << line << "\r\n";
}

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(DataFoldersRun, BatchModeFindsSchemeNamesInTheChosenFolder) {
    struct Case {
        const char* name;
        std::optional<std::string> dataHome; // relative to the temporary root
        bool portable;
        std::string schemeAt;       // where the scheme named "s" is made
        std::string schemeAfterRun; // where it is after the run
    };
    const Case cases[] = {
        {"XDG_DATA_HOME", "data", false, "data/tintlace/tlcdata/s.tlc",
         "data/tintlace/tlcdata/s.tlc"},
        {"default data folder", std::nullopt, false, "home/.local/share/tintlace/tlcdata/s.tlc",
         "home/.local/share/tintlace/tlcdata/s.tlc"},
        {"earlier folder: moved first", std::nullopt, false, "home/.config/tintlace/tlcdata/s.tlc",
         "home/.local/share/tintlace/tlcdata/s.tlc"},
        {"portable", "data", true, "bin/tlcdata/s.tlc", "bin/tlcdata/s.tlc"},
    };
    const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string root = dir.path().toStdString() + "/";
        fs::create_directories(root + "bin");
        // The program and the module it loads to read the font list.
        fs::copy_file(buildFolder / "tintlace", root + "bin/tintlace");
        fs::copy_file(buildFolder / "tintlace-qtgui.so", root + "bin/tintlace-qtgui.so");
        if (c.portable)
            std::ofstream(root + "bin/tintlace.ini") << "[Position]\n";
        writeScheme(root + c.schemeAt, "S");
        // A scheme of the same name in each place that must not be used.
        for (const std::string decoy : {"bin/tlcdata/s.tlc", "data/tintlace/tlcdata/s.tlc",
                                        "home/.local/share/tintlace/tlcdata/s.tlc"})
            if (decoy != c.schemeAt && decoy != c.schemeAfterRun)
                writeScheme(root + decoy, "X");
        const std::set<std::string> binBefore = namesIn(root + "bin");

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", QString::fromStdString(root + "home"));
        environment.remove("XDG_CONFIG_HOME");
        if (c.dataHome)
            environment.insert("XDG_DATA_HOME", QString::fromStdString(root + *c.dataHome));
        else
            environment.remove("XDG_DATA_HOME");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromStdString(root + "bin/tintlace"), {"--html", "--scheme", "s"});
        ASSERT_TRUE(process.waitForFinished(30000));
        const std::string out = process.readAllStandardOutput().toStdString();
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_NE(out.find(">S<"), std::string::npos) << out;
        EXPECT_TRUE(fs::exists(root + c.schemeAfterRun));
        EXPECT_EQ(namesIn(root + "bin"), binBefore) << "nothing new beside the executable";
    }
}

} // namespace
} // namespace tintlace::testing
