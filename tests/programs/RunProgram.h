#pragma once
// Runs the built program as a user would, and what it gave back.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tintlace::testing {

struct ProcessResult {
    int exitCode; // -1 when the program did not end normally
    std::string out, err;
};

// The executable sits in the build folder, one level above the test programs.
inline std::filesystem::path programPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tintlace";
}

// Runs the program with `args`, `input` on its standard input, in `workingDir` when given, and
// with LANG set to `lang` (the language of the user interface; none other of the variables
// that choose it).
inline ProcessResult runTintlace(const std::vector<std::string>& args,
                                 const std::string& input = "", const std::string& workingDir = "",
                                 const char* lang = "ja_JP.UTF-8") {
    QStringList arguments;
    for (const std::string& a : args)
        arguments << QString::fromStdString(a);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(name);
    environment.insert("LANG", lang);
    process.setProcessEnvironment(environment);
    if (!workingDir.empty())
        process.setWorkingDirectory(QString::fromStdString(workingDir));
    process.start(QString::fromStdString(programPath().string()), arguments);
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000)) << programPath();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

} // namespace tintlace::testing
