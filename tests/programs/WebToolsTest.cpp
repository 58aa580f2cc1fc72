// The web outputs in the tools the web uses: the Nu HTML checker and a headless Chromium.
// Each test skips when its tool is absent: Chromium comes with `tools/install-deps.sh --web`,
// the checker with `npm install vnu-jar` (VNU_JAR names its vnu.jar; java runs it).
#include "RunProgram.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace tintlace {
namespace {

using testing::runTintlace;

// The markup as the body of a page.
std::string pageOf(const std::string& markup) {
    return "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>TINTLACE</title>"
           "</head><body style=\"margin:20px;background:#ffffff\">" +
           markup + "</body></html>\n";
}

void writeFile(const QString& path, const std::string& text) {
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

struct ToolRun {
    int exitCode;
    std::string output; // standard output and error
};

ToolRun runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll().toStdString()};
}

std::string markupOf(const std::vector<std::string>& args) {
    const testing::ProcessResult run = runTintlace(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
}

TEST(WebTools, ChromiumDrawsARedToBlueGradientRedOnTheLeftAndBlueOnTheRight) {
    QString chromium = QStandardPaths::findExecutable("chromium");
    if (chromium.isEmpty())
        chromium = QStandardPaths::findExecutable("chromium-browser");
    if (chromium.isEmpty())
        GTEST_SKIP() << "no chromium (tools/install-deps.sh --web installs it)";

    QTemporaryDir dir;
    const QString page = dir.filePath("gradient.html");
    const QString shot = dir.filePath("shot.png");
    writeFile(page, pageOf(markupOf({"--css-gradient", "--text", "MMMMMMMMMM", "--size", "7",
                                     "--left", "ff0000", "--center", "800080", "--right", "0000ff",
                                     "--interpolate", "oklab"})));
    const ToolRun run =
        runTool(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                           "--user-data-dir=" + dir.filePath("profile"), "--window-size=800,200",
                           "--screenshot=" + shot, QUrl::fromLocalFile(page).toString()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const QImage image = QImage(shot).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull()) << run.output;

    // The columns that hold ink (anything but the white page), and the strongest red and blue
    // within a tenth of the text's width from either end.
    int first = image.width(), last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    ASSERT_LT(first, last) << "no text was drawn";
    const int reach = (last - first) / 10;
    auto strongest = [&](int from, int to, auto score) {
        int best = -255;
        for (int x = from; x <= to; ++x)
            for (int y = 0; y < image.height(); ++y)
                best = std::max(best, score(image.pixel(x, y)));
        return best;
    };
    const auto redness = [](QRgb p) { return qRed(p) - qBlue(p); };
    const auto blueness = [](QRgb p) { return qBlue(p) - qRed(p); };
    EXPECT_GT(strongest(first, first + reach, redness), 150);
    EXPECT_LE(strongest(first, first + reach, blueness), 20);
    EXPECT_GT(strongest(last - reach, last, blueness), 150);
    EXPECT_LE(strongest(last - reach, last, redness), 20);
}

TEST(WebTools, NuCheckerFindsNoErrorInTheWebOutputs) {
    const QString jar = qEnvironmentVariable("VNU_JAR");
    const QString java = QStandardPaths::findExecutable("java");
    if (jar.isEmpty() || !QFile::exists(jar) || java.isEmpty())
        GTEST_SKIP() << "set VNU_JAR to the Nu checker's vnu.jar (npm install vnu-jar)";

    const std::vector<std::vector<std::string>> outputs = {
        {"--css-gradient"},
        {"--css-gradient", "--style", "wide", "--bold", "--italic", "--text", "a  <b> & \"c\""},
        {"--css-gradient", "--pattern", "neon3"},
        {"--css-gradient", "--interpolate", "oklch"},
        {"--web", "--style", "top"},
    };
    QTemporaryDir dir;
    QStringList pages;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        pages << dir.filePath(QString("page%1.html").arg(i));
        writeFile(pages.back(), pageOf(markupOf(outputs[i])));
    }
    const ToolRun run = runTool(java, QStringList{"-jar", jar, "--errors-only"} + pages);
    // The checker's style-sheet grammar does not know CSS Color 4's interpolation method
    // ("in oklch" in a gradient) yet: that one message is its gap, not an error of the page.
    const std::regex unknownInterpolation(
        R"([^\n]*error: CSS: \S+background-image\S+ \S+in\S+ is not a \S+linear-gradient\S+ value\.\n*)");
    const std::string errors = std::regex_replace(run.output, unknownInterpolation, "");
    EXPECT_EQ(errors, "") << run.output;
}

} // namespace
} // namespace tintlace
