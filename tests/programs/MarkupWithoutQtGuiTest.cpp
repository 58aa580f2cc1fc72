// A run that only writes markup loads no part of Qt GUI: a copy of the executable without the
// module it loads for fonts and pictures makes every markup exactly as the built program does,
// and fails only where the installed font list or a picture is needed.
#include "RunProgram.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tintlace::testing {
namespace {

namespace fs = std::filesystem;

ProcessResult runProgram(const fs::path& program, const std::vector<std::string>& args,
                         const std::string& input) {
    QStringList arguments;
    for (const std::string& a : args)
        arguments << QString::fromStdString(a);
    QProcess process;
    process.start(QString::fromStdString(program.string()), arguments);
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000)) << program;
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TEST(MarkupWithoutQtGui, MarkupRunsNeedNoModuleAndFontsAndPicturesDo) {
    struct Case {
        std::vector<std::string> args;
        bool needsModule;
    };
    const Case cases[] = {
        {{"--ansi", "--text", "x"}, false},
        {{"--html", "--text", "", "--style", "top"}, false},
        {{"--css-gradient", "--text", "Aé😀", "--rainbow"}, false},
        {{"--contrast-report", "--background", "FFFFFF"}, false},
        {{"--help"}, false},
        {{"--batch", "-"}, false},
        {{"--html", "--font", "DejaVu Sans"}, true},
        {{"--png", "-", "--text", "x"}, true},
        {{"--svg", "-", "--text", "x"}, true},
    };
    const std::string batch = "{\"web\": true, \"text\": \"a\"}\n{\"bbcode\": true}\n";
    QTemporaryDir dir;
    const fs::path alone = dir.path().toStdString() + "/tintlace";
    fs::copy_file(programPath(), alone);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const ProcessResult built = runProgram(programPath(), c.args, batch);
        const ProcessResult withoutModule = runProgram(alone, c.args, batch);
        EXPECT_EQ(built.exitCode, 0) << built.err;
        if (c.needsModule) {
            EXPECT_EQ(withoutModule.exitCode, 2);
            EXPECT_NE(withoutModule.err.find("tintlace-qtgui.so"), std::string::npos)
                << withoutModule.err;
        } else {
            EXPECT_EQ(withoutModule.exitCode, 0) << withoutModule.err;
            EXPECT_EQ(withoutModule.out, built.out);
            EXPECT_EQ(withoutModule.err, "");
        }
    }
}

} // namespace
} // namespace tintlace::testing
