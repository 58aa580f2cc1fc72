#pragma once
// A headless Chromium as the tests use it: found on the PATH (`tools/install-deps.sh --web`
// installs it; the tests skip without one) and asked for a screenshot of a page.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace tintlace::testing {

inline void writeFile(const QString& path, const std::string& text) {
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

struct ToolRun {
    int exitCode;
    std::string output; // standard output and error
};

inline ToolRun runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll().toStdString()};
}

// Empty when there is none.
inline QString chromiumPath() {
    QString chromium = QStandardPaths::findExecutable("chromium");
    if (chromium.isEmpty())
        chromium = QStandardPaths::findExecutable("chromium-browser");
    return chromium;
}

// Chromium's picture of the page in a window of `window`, `flags` added to its command line.
inline QImage screenshotOf(const QString& chromium, const QTemporaryDir& dir,
                           const std::string& page, const QStringList& flags = {},
                           QSize window = {800, 200}) {
    const QString file = dir.filePath("page.html");
    const QString shot = dir.filePath("shot.png");
    QFile::remove(shot);
    writeFile(file, page);
    const ToolRun run =
        runTool(chromium,
                QStringList{"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                            "--user-data-dir=" + dir.filePath("profile"),
                            QString("--window-size=%1,%2").arg(window.width()).arg(window.height()),
                            "--screenshot=" + shot} +
                    flags + QStringList{QUrl::fromLocalFile(file).toString()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const QImage image = QImage(shot).convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(image.isNull()) << run.output;
    return image;
}

} // namespace tintlace::testing
