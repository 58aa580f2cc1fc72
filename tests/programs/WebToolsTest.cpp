// The web outputs in the tools the web uses: the Nu HTML checker and a headless Chromium.
// Each test skips when its tool is absent: Chromium comes with `tools/install-deps.sh --web`,
// the checker with `npm install vnu-jar` (VNU_JAR names its vnu.jar; java runs it).
#include "Chromium.h"
#include "RunProgram.h"

#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <regex>

namespace tintlace {
namespace {

using testing::chromiumPath;
using testing::runTintlace;
using testing::runTool;
using testing::screenshotOf;
using testing::ToolRun;
using testing::writeFile;

// The markup as the body of a page.
std::string pageOf(const std::string& markup) {
    return "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>TINTLACE</title>"
           "</head><body style=\"margin:20px;background:#ffffff\">" +
           markup + "</body></html>\n";
}

std::string markupOf(const std::vector<std::string>& args) {
    const testing::ProcessResult run = runTintlace(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
}

// Which end of the text is red and which blue: for each end, within a tenth of the text's width,
// the strongest red and the strongest blue (red less blue, and the other way round).
struct Ends {
    int leftRed, leftBlue, rightRed, rightBlue;
};

Ends endsOf(const QImage& image) {
    // The columns that hold ink (anything but the white page).
    int first = image.width(), last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    EXPECT_LT(first, last) << "no text was drawn";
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
    return {strongest(first, first + reach, redness), strongest(first, first + reach, blueness),
            strongest(last - reach, last, redness), strongest(last - reach, last, blueness)};
}

void expectRedLeftBlueRight(const Ends& ends) {
    EXPECT_GT(ends.leftRed, 150);
    EXPECT_LE(ends.leftBlue, 20);
    EXPECT_GT(ends.rightBlue, 150);
    EXPECT_LE(ends.rightRed, 20);
}

const std::vector<std::string> redToBlue = {"--text", "MMMMMMMMMM", "--size", "7",       "--left",
                                            "ff0000", "--center",   "800080", "--right", "0000ff"};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(WebTools, ChromiumDrawsARedToBlueGradientRedOnTheLeftAndBlueOnTheRight) {
    const QString chromium = chromiumPath();
    if (chromium.isEmpty())
        GTEST_SKIP() << "no chromium (tools/install-deps.sh --web installs it)";
    QTemporaryDir dir;
    expectRedLeftBlueRight(endsOf(screenshotOf(
        chromium, dir,
        pageOf(markupOf(std::vector<std::string>{"--css-gradient", "--interpolate", "oklab"} +
                        redToBlue)))));
}

// The animated page held still `seconds` into its animation, so that what a screenshot shows
// does not depend on how long Chromium takes to load it on a busy machine.
std::string pausedAt(std::string page, double seconds) {
    const std::size_t head = page.find("</head>");
    EXPECT_NE(head, std::string::npos) << "the animated output is a whole document";
    if (head != std::string::npos)
        page.insert(head, "<style>*{animation-delay:-" + std::to_string(seconds) +
                              "s!important;animation-play-state:paused!important}</style>");
    return page;
}

// Two frames of a second each: 1.5 seconds in, the second frame shows the gradient moved by half
// its loop, Right on the left and Left on the right; under reduced motion the still stays.
TEST(WebTools, ChromiumPlaysTheAnimatedWebOutputsAndReducedMotionStopsThem) {
    const QString chromium = chromiumPath();
    if (chromium.isEmpty())
        GTEST_SKIP() << "no chromium (tools/install-deps.sh --web installs it)";
    QTemporaryDir dir;
    for (const std::string format : {"--css-gradient", "--web"}) {
        SCOPED_TRACE(format);
        const std::string page = markupOf(
            std::vector<std::string>{format, "--animate", "--frames", "2", "--frame-ms", "1000"} +
            redToBlue);
        expectRedLeftBlueRight(endsOf(screenshotOf(chromium, dir, pausedAt(page, 0))));
        const Ends moved = endsOf(screenshotOf(chromium, dir, pausedAt(page, 1.5)));
        EXPECT_GT(moved.leftBlue, 150);
        EXPECT_GT(moved.rightRed, 150);
        expectRedLeftBlueRight(endsOf(
            screenshotOf(chromium, dir, pausedAt(page, 1.5), {"--force-prefers-reduced-motion"})));
    }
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
    // The animated outputs are whole documents of their own.
    for (const char* format : {"--web", "--css-gradient"})
        for (const std::vector<std::string>& options :
             {std::vector<std::string>{"--style", "top", "--text", "a  <b> & \"c\""},
              {"--pattern", "neon2", "--line-per-char"},
              {"--interpolate", "oklab", "--text", "  "}}) {
            pages << dir.filePath(QString("page%1.html").arg(pages.size()));
            writeFile(pages.back(),
                      markupOf(std::vector<std::string>{format, "--animate"} + options));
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
