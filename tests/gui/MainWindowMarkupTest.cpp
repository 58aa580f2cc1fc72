// The two markup buttons: the text that lands on the clipboard, the sound, the error path.
#include "WindowHarness.h"

#include "gui/TextField.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace tintlace::testing {
namespace {

// One row per copy button: the member to call, the output tab made current before the call, and
// the exact clipboard text it must produce.
struct MarkupCase {
    const char* name;
    // A pointer to a MainWindow member, called on the harness window with ->* or .*.
    void (MainWindow::*handler)();
    int tab; // the tab the button sits on
    std::string expected;
};

// A, blank, B with Left red and Right blue, every option as at a very first start.
const MarkupCase markupCases[] = {
    {"HTML tags", &MainWindow::copyHtml, 0,
     "<font size=6><font color=\"#ff0000\">A</font><font>&nbsp;</font>"
     "<font color=\"#0000ff\">B</font></font><br>\r\n"},
    {"style-sheet spans", &MainWindow::copyCss, 1,
     "<span style=\"font-size:42px\"><span style=\"color:#ff0000\">A</span>"
     "<span style=\"\">&nbsp;</span><span style=\"color:#0000ff\">B</span></span><BR>\r\n"},
    {"further formats, web first", &MainWindow::copyListedFormat, 3,
     "<span style=\"font-size:42px\"><span style=\"position:absolute;width:1px;height:1px;"
     "overflow:hidden;clip-path:inset(50%);white-space:nowrap\">A B</span><span "
     "aria-hidden=\"true\"><span style=\"color:#ff0000\">A&nbsp;</span><span "
     "style=\"color:#0000ff\">B</span></span></span><br>\r\n"},
};

// Suffixes for the test names, taken by the index INSTANTIATE_TEST_SUITE_P passes; they follow the
// order of markupCases, so the two arrays must keep the same order and length.
std::string caseName(std::size_t index) {
    const char* const names[] = {"Html", "Css", "FurtherFormats"};
    return names[index];
}

class MainWindowMarkup : public ::testing::TestWithParam<MarkupCase> {
protected:
    // Every case starts from the same window: its tab current, the text "A B", stop 0 red and stop
    // 2 blue, while stop 1 keeps its starting colour.
    void SetUp() override {
        MainWindow& form = h.open();
        child<QTabWidget>(form, "outputTabs")->setCurrentIndex(GetParam().tab);
        typeText(child<TextField>(form, "textEdit"), QString::fromStdString("A B"));
        h.setStop(0, {255, 0, 0});
        h.setStop(2, {0, 0, 255});
    }
    WindowHarness h;
};

TEST_P(MainWindowMarkup, PutsTheMarkupOnTheClipboardWithOneBeep) {
    const int beeps = h.services.beeps;
    (h.form.get()->*GetParam().handler)();
    // Exactly one beep for the copy, and the status must give the markup's length followed by バイト,
    // taken from expected.size().
    EXPECT_EQ(h.services.clipboardText, GetParam().expected);
    EXPECT_EQ(h.services.beeps, beeps + 1);
    EXPECT_TRUE(h.services.errors.empty());
    const QString status = child<QLabel>(*h.form, "statusLine")->text();
    EXPECT_TRUE(status.contains(QString::number(GetParam().expected.size()) + "バイト"))
        << status.toStdString();
}

TEST_P(MainWindowMarkup, ClipboardFailureIsShownWithoutSoundAndKeepsTheClipboard) {
    // The clipboard is preloaded and set to fail; the copy must report the fixed message, make no
    // sound and leave the preloaded text in place.
    h.services.clipboardText = "held by another program";
    h.services.clipboardFails = true;
    const int beeps = h.services.beeps;
    MainWindow& form = *h.form;
    form.guarded([&form] { (form.*GetParam().handler)(); });
    EXPECT_EQ(h.services.errors, (std::vector<QString>{"クリップボードを開くことができません"}));
    EXPECT_EQ(h.services.beeps, beeps);
    EXPECT_EQ(h.services.clipboardText, "held by another program");
}

// ValuesIn makes one instance per markupCases row, and the lambda names each through caseName.
INSTANTIATE_TEST_SUITE_P(Buttons, MainWindowMarkup, ::testing::ValuesIn(markupCases),
                         [](const auto& info) { return caseName(info.index); });

// "ABCD" over three stops: A takes Left's red and B Center's green exactly, while C and D are
// mixed between Center and Right, so only their colours can change when OKLab is chosen.
TEST(MainWindowFurtherFormats, TheListChoosesTheFormatAndTheInterpolationBoxTheColours) {
    WindowHarness h;
    MainWindow& form = h.open();
    typeText(child<TextField>(form, "textEdit"), QString::fromStdString("ABCD"));
    h.setStop(0, {255, 0, 0});
    h.setStop(1, {0, 255, 0});
    h.setStop(2, {0, 0, 255});
    QComboBox* formats = child<QComboBox>(form, "formatBox");
    choose(formats, formats->findText("BBCode"));
    form.copyListedFormat();
    const std::string srgb = h.services.clipboardText.value();
    EXPECT_EQ(srgb, "[color=#ff0000]A[/color][color=#00ff00]B[/color][color=#00807f]C[/color]"
                    "[color=#0001fe]D[/color]");

    choose(child<QComboBox>(form, "interpolationBox"), 1); // OKLab
    EXPECT_EQ(form.design().interpolation, ColorSpace::Oklab);
    form.copyListedFormat();
    EXPECT_NE(h.services.clipboardText.value(), srgb) << "the middle of Center to Right moved";
}

// While the animation plays, a format that moves is copied a line a frame; one that cannot
// move is copied still.
TEST(MainWindowFurtherFormats, WhileTheAnimationPlaysAFormatThatMovesIsCopiedMoving) {
    // The still BBCode and HTML copies are taken before play; while playing, the listed format
    // gives one line per frame, counted by newlines against animation.frames, with the still as
    // the first line, and the status names 24 frames, while the HTML copy stays as it was.
    WindowHarness h;
    MainWindow& form = h.open();
    typeText(child<TextField>(form, "textEdit"), QString::fromStdString("ABCD"));
    QComboBox* formats = child<QComboBox>(form, "formatBox");
    choose(formats, formats->findText("BBCode"));
    form.copyListedFormat();
    const std::string still = h.services.clipboardText.value();
    form.copyHtml();
    const std::string stillHtml = h.services.clipboardText.value();

    child<QToolButton>(form, "playButton")->click();
    ASSERT_TRUE(form.design().animation.on);
    form.copyListedFormat();
    const std::string moving = h.services.clipboardText.value();
    EXPECT_EQ(std::count(moving.begin(), moving.end(), '\n'), form.design().animation.frames);
    EXPECT_EQ(moving.substr(0, still.size() + 1), still + "\n") << "the first frame is the still";
    EXPECT_TRUE(child<QLabel>(form, "statusLine")->text().contains("24コマ"));
    form.copyHtml();
    EXPECT_EQ(h.services.clipboardText.value(), stillHtml);
}

TEST(MainWindowFurtherFormats, ContrastLineNamesTheCharactersBelowThreeToOne) {
    WindowHarness h;
    MainWindow& form = h.open();
    // Gradation over "abc": Left black, Center grey, Right white.
    typeText(child<TextField>(form, "textEdit"), QString::fromStdString("abc"));
    // With the starting background only "a" falls short of 3:1.
    h.setStop(0, {0, 0, 0});
    h.setStop(1, {128, 128, 128});
    h.setStop(2, {255, 255, 255});
    const QString text = child<QLabel>(form, "contrastLabel")->text();
    EXPECT_TRUE(text.contains("1文字") && text.contains("a")) << text.toStdString();
    // On grey, black (5.3) and white (3.9) pass; only the grey character does not.
    setBackground(form, makeColor(128, 128, 128));
    const QString onGrey = child<QLabel>(form, "contrastLabel")->text();
    EXPECT_TRUE(onGrey.contains("1文字（b）")) << onGrey.toStdString();
}

// An empty text's style-sheet markup carries the size the last text shown gave its first
// character, whatever happened to the design after it.
TEST(MainWindowMarkupOfEmptyText, CarriesTheSizeOfTheLastTextShown) {
    WindowHarness h;
    MainWindow& form = h.open();
    child<QTabWidget>(form, "outputTabs")->setCurrentIndex(1);
    typeText(child<TextField>(form, "textEdit"), QString::fromStdString("Hello"));
    // 28 points at the CSS rate of 4/3 pixels per point is 37.33, written as 37px; emptying the
    // text and returning to style 0 leaves that size in the markup.
    styleButton(form, 2)->click(); // Small: 28 points for the first of five characters
    typeText(child<TextField>(form, "textEdit"), QString::fromStdString(""));
    styleButton(form, 0)->click();
    form.copyCss();
    EXPECT_EQ(h.services.clipboardText, "<span style=\"font-size:37px\"></span><BR>\r\n");
}

TEST(MainWindowFurtherFormats, ACopiedContrastReportWhereEveryCharacterPassesSaysSo) {
    // All three stops black on white: every character passes, and the report line is 44 bytes
    // counting its newline, the figure the status echoes.
    WindowHarness h;
    MainWindow& form = h.open();
    typeText(child<TextField>(form, "textEdit"), QString::fromStdString("ab"));
    for (int stop = 0; stop < 3; ++stop)
        h.setStop(stop, {0, 0, 0});
    setBackground(form, makeColor(255, 255, 255));
    QComboBox* formats = child<QComboBox>(form, "formatBox");
    choose(formats, formats->findText("コントラスト報告"));
    form.copyListedFormat();
    EXPECT_EQ(h.services.clipboardText.value(), "every character reaches 3:1 against #ffffff\n");
    const QString status = child<QLabel>(form, "statusLine")->text();
    EXPECT_TRUE(status.contains("（44バイト）")) << status.toStdString();
}

// Each tag is 9 characters plus its letter, so four colours make 40; at a limit of 25, three runs
// would need 9×3+4 = 31, so the copy falls to two runs, AB and CD, 9×2+4 = 22, which the label
// shows against 25 with 2 of 4 colours kept.
TEST(MainWindowFurtherFormats, GameFormatsAreListedAndTheLengthLimitFitsTheCopy) {
    WindowHarness h;
    MainWindow& form = h.open();
    typeText(child<TextField>(form, "textEdit"), "ABCD");
    h.setStop(0, {255, 0, 0});
    h.setStop(1, {0, 255, 0});
    h.setStop(2, {0, 0, 255});
    QComboBox* formats = child<QComboBox>(form, "formatBox");
    choose(formats, formats->findText("{#RRGGBB} (CMI, TAB)"));
    form.copyListedFormat();
    EXPECT_EQ(h.services.clipboardText.value(), "{#ff0000}A{#00ff00}B{#00807f}C{#0001fe}D");
    QLabel* length = child<QLabel>(form, "lengthLabel");
    EXPECT_EQ(length->text(), "長さ：40");

    enterNumber(child<QSpinBox>(form, "maxLengthBox"), 25);
    EXPECT_EQ(form.design().markup.maxLength, 25);
    form.copyListedFormat();
    EXPECT_EQ(h.services.clipboardText.value(), "{#ff0000}AB{#00807f}CD");
    EXPECT_EQ(length->text(), "長さ：22／25（4色中2色）");
}

} // namespace
} // namespace tintlace::testing
