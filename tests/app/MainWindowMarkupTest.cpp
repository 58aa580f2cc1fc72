// The two markup buttons: the text that lands on the clipboard, the sound, the error path.
#include "WindowHarness.h"

#include "app/CodePageEdit.h"

#include <QTabWidget>

#include <gtest/gtest.h>

namespace tintlace::testing {
namespace {

// One button's case: the handler called through a member pointer, the output tab it sits on, and
// the exact bytes expected on the clipboard.
struct MarkupCase {
    const char* name;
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
};

class MainWindowMarkup : public ::testing::TestWithParam<MarkupCase> {
protected:
    void SetUp() override {
        MainWindow& form = h.open();
        // Shows the tab the case names before the handler runs.
        child<QTabWidget>(form, "outputTabs")->setCurrentIndex(GetParam().tab);
        child<CodePageEdit>(form, "textEdit")->setCp932Text("A B");
        h.setStop(0, {255, 0, 0});
        h.setStop(2, {0, 0, 255});
    }
    WindowHarness h;
};

TEST_P(MainWindowMarkup, PutsTheMarkupOnTheClipboardWithOneBeep) {
    // Beeps are counted as a difference from this value, so beeps made during SetUp do not count.
    const int beeps = h.services.beeps;
    (h.form.get()->*GetParam().handler)();
    EXPECT_EQ(h.services.clipboardText, GetParam().expected);
    EXPECT_EQ(h.services.beeps, beeps + 1);
    EXPECT_TRUE(h.services.errors.empty());
}

TEST_P(MainWindowMarkup, ClipboardFailureIsShownWithoutSoundAndKeepsTheClipboard) {
    // A text set beforehand shows whether the failing copy left the clipboard untouched.
    h.services.clipboardText = "held by another program";
    h.services.clipboardFails = true;
    const int beeps = h.services.beeps;
    MainWindow& form = *h.form;
    // Run through guarded, the failure is expected to land as one message in services.errors, with
    // no beep.
    form.guarded([&form] { (form.*GetParam().handler)(); });
    EXPECT_EQ(h.services.errors, (std::vector<QString>{"クリップボードを開くことができません"}));
    EXPECT_EQ(h.services.beeps, beeps);
    EXPECT_EQ(h.services.clipboardText, "held by another program");
}

INSTANTIATE_TEST_SUITE_P(Buttons, MainWindowMarkup, ::testing::ValuesIn(markupCases),
                         [](const auto& info) {
                             // Names the two instances Html and Css after their handler.
                             return info.param.handler == &MainWindow::copyHtml ? "Html" : "Css";
                         });

} // namespace
} // namespace tintlace::testing
