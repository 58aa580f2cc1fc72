// `cmake --install` of this build into a temporary prefix: the program, its desktop entry,
// icon, metainfo and help page, each where the desktop (and the program) looks for it.
#include "Version.h"
#include "gui/Application.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <tuple>

namespace tintlace::testing {
namespace {

namespace fs = std::filesystem;

const std::string AppId = "io.github.tintlace.Tintlace";

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Finished {
    int exitCode;
    std::string output;
};

Finished run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {-1, "did not finish"};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll().toStdString()};
}

// The build folder (this test program lives in its tests/ folder) and the cmake that made it.
fs::path buildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}
std::string cmakeOfBuild() {
    const std::string cache = contentsOf(buildFolder() / "CMakeCache.txt");
    const std::string key = "CMAKE_COMMAND:INTERNAL=";
    const std::size_t at = cache.find(key);
    if (at == std::string::npos)
        return "cmake";
    return cache.substr(at + key.size(), cache.find('\n', at) - at - key.size());
}

TEST(Install, PutsEveryFileWhereTheDesktopAndTheProgramLookForIt) {
    QTemporaryDir dir;
    const fs::path prefix = dir.path().toStdString();
    const Finished install = run(QString::fromStdString(cmakeOfBuild()),
                                 {"--install", QString::fromStdString(buildFolder().string()),
                                  "--prefix", QString::fromStdString(prefix.string())});
    ASSERT_EQ(install.exitCode, 0) << install.output;

    const fs::path program = prefix / "bin/tintlace";
    EXPECT_TRUE(fs::is_regular_file(program));
    EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);

    // The help pages: configured, and found from the installed executable in either language.
    for (const auto& [language, page, lang] :
         {std::tuple{UiLanguage::Japanese, "tintlace.html", "<html lang=\"ja\">"},
          {UiLanguage::English, "en/tintlace.html", "<html lang=\"en\">"}}) {
        const fs::path help = prefix / "share/tintlace/help" / page;
        const std::string html = contentsOf(help);
        EXPECT_NE(html.find("<h1>TINTLACE " TINTLACE_VERSION "</h1>"), std::string::npos) << page;
        EXPECT_NE(html.find(lang), std::string::npos) << page;
        EXPECT_EQ(findHelpPage((prefix / "bin/").string(), language), help.string());
    }
    EXPECT_FALSE(fs::exists(prefix / "bin/help")) << "the page moved to share/";

    // The desktop entry names the program and the icon that are installed.
    const fs::path entry = prefix / "share/applications" / (AppId + ".desktop");
    const std::string desktop = contentsOf(entry);
    for (const std::string& line :
         {std::string("Exec=tintlace\n"), "Icon=" + AppId + "\n", std::string("Name=TINTLACE\n")})
        EXPECT_NE(desktop.find(line), std::string::npos) << line;
    for (const char* key : {"\nName[ja]=", "\nComment=", "\nComment[ja]="})
        EXPECT_NE(desktop.find(key), std::string::npos) << key;

    // The icon: the drawing, and every PNG size rendered from it.
    const fs::path icons = prefix / "share/icons/hicolor";
    EXPECT_NE(contentsOf(icons / "scalable/apps" / (AppId + ".svg")).find("<svg"),
              std::string::npos);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const QImage png(
            QString::fromStdString((icons / folder / "apps" / (AppId + ".png")).string()));
        EXPECT_EQ(png.size(), QSize(size, size)) << folder;
    }

    // The metainfo launches the desktop entry.
    const fs::path metainfo = prefix / "share/metainfo" / (AppId + ".metainfo.xml");
    EXPECT_NE(contentsOf(metainfo).find("<launchable type=\"desktop-id\">" + AppId + ".desktop<"),
              std::string::npos);

    // The desktop's own checkers, where they are installed (tools/install-deps.sh brings them).
    const QString desktopCheck = QStandardPaths::findExecutable("desktop-file-validate");
    if (!desktopCheck.isEmpty()) {
        const Finished check = run(desktopCheck, {QString::fromStdString(entry.string())});
        EXPECT_EQ(check.exitCode, 0) << check.output;
        EXPECT_EQ(check.output, "") << "no warnings or hints";
    }
    const QString appstream = QStandardPaths::findExecutable("appstreamcli");
    if (!appstream.isEmpty()) {
        const Finished check =
            run(appstream, {"validate", "--no-net", QString::fromStdString(metainfo.string())});
        EXPECT_EQ(check.exitCode, 0) << check.output;
    }
    if (desktopCheck.isEmpty() || appstream.isEmpty())
        std::cout << "[ NOTE     ] desktop-file-validate or appstreamcli missing: not run\n";
}

} // namespace
} // namespace tintlace::testing
