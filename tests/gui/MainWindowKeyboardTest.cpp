// The window as the keyboard reaches it: the focus at start, the shortcuts, the value boxes,
// and what a paste becomes.
#include "WindowHarness.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>

namespace tintlace::testing {
namespace {

// The window on the screen and active, so that keys reach it and its shortcuts.
MainWindow& openActive(WindowHarness& h) {
    // Shown and made active before returning: keys go only to a focused widget in the active
    // window, and the shortcuts fire only there.
    MainWindow& form = h.open(/*show=*/false);
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    return form;
}

QString statusOf(QWidget& form) {
    return child<QLabel>(form, "statusLine")->text();
}

// Space goes to whatever holds the focus at start; it must be the text field, which appends the
// space, and the scheme folder must still not exist, showing that no save button took the key.
TEST(MainWindowKeyboard, FocusStartsInTheTextFieldSoSpaceTypesAndSavesNothing) {
    WindowHarness h;
    MainWindow& form = openActive(h);
    EXPECT_EQ(QApplication::focusWidget(), child<TextField>(form, "textEdit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(QDir(QString::fromStdString(h.folders().schemeDir)).exists())
        << "Space wrote a scheme";
    EXPECT_EQ(form.design().text, std::string(defaults::Text) + " ");
}

TEST(MainWindowKeyboard, SlidersAndFlatButtonsShowTheKeyboardFocus) {
    WindowHarness h;
    MainWindow& form = openActive(h);
    // Three flat buttons, then the nine channel sliders, three for each stop.
    std::vector<QWidget*> controls = {child<QWidget>(form, "saveSchemeButton"),
                                      child<QWidget>(form, "deleteSchemeButton"),
                                      child<QWidget>(form, "helpButton")};
    for (int i = 0; i < 9; ++i)
        controls.push_back(channelSlider(form, i));
    // The style shows the focus once the keyboard has moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Each control is grabbed unfocused, then given the focus with TabFocusReason as a Tab press
    // would give it, and the two images must differ.
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QImage unfocused = control->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        EXPECT_NE(control->grab().toImage(), unfocused) << "the focus shows";
    }
}

TEST(MainWindowKeyboard, ShortcutsReachTheirCommandsFromTheTextField) {
    WindowHarness h;
    QTemporaryDir desktop;
    // A temporary desktop folder, so Ctrl+S writes hello.png there.
    h.services.desktop = desktop.path().toStdString() + "/";
    MainWindow& form = openActive(h);
    QWidget* text = child<TextField>(form, "textEdit");
    auto* tabs = child<QTabWidget>(form, "outputTabs");
    auto key = [&](int keyCode, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(text, static_cast<Qt::Key>(keyCode), modifiers);
    };
    const Qt::KeyboardModifiers copy = Qt::ControlModifier | Qt::ShiftModifier;

    // Ctrl+4 down to Ctrl+1 select tabs 3 to 0 in turn; ending on tab 0 makes the first
    // Ctrl+Shift+C copy the font-tag markup, which starts with "<font".
    for (int tab = 3; tab >= 0; --tab) {
        key(Qt::Key_1 + tab, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), tab) << "Ctrl+" << tab + 1;
    }
    key(Qt::Key_C, copy);
    ASSERT_TRUE(h.services.clipboardText.has_value());
    EXPECT_TRUE(h.services.clipboardText->starts_with("<font")) << *h.services.clipboardText;
    key(Qt::Key_2, Qt::ControlModifier);
    key(Qt::Key_C, copy);
    EXPECT_NE(h.services.clipboardText->find("<span"), std::string::npos);
    key(Qt::Key_3, Qt::ControlModifier);
    key(Qt::Key_C, copy);
    // The third tab copies a picture, so only the image side of the clipboard is checked.
    EXPECT_TRUE(h.services.clipboardImage.has_value());
    key(Qt::Key_4, Qt::ControlModifier);
    // The text is cleared first so that has_value proves the fourth tab's copy wrote it, not an
    // earlier copy.
    h.services.clipboardText.reset();
    key(Qt::Key_C, copy);
    EXPECT_TRUE(h.services.clipboardText.has_value()) << "the listed format";

    // Ctrl+S saves the picture named from the text; Ctrl+Shift+S saves the scheme under the name
    // the name box starts with.
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(desktop.filePath("hello.png")));
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(h.folders().schemeDir) + "新規配色.tlc"));
    EXPECT_TRUE(statusOf(form).contains("新規配色")) << statusOf(form).toStdString();
    EXPECT_TRUE(h.services.errors.empty());
    // The help page is opened, or (where the tests run, beside no page) named in an error.
    key(Qt::Key_F1, Qt::NoModifier);
    // The help request may land in either list, so the two are joined and must hold exactly one
    // entry naming the page.
    std::vector<QString> asked = h.services.opened;
    asked.insert(asked.end(), h.services.errors.begin(), h.services.errors.end());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].contains("tintlace.html")) << asked[0].toStdString();
}

// Return on the panel opens an editor; the digits typed are read as hexadecimal, so "80" sets red
// to 0x80 and the panel shows "80"; Return applies, closes the editor and leaves the focus on the
// panel, while Escape closes it with the value unchanged.
TEST(MainWindowKeyboard, ValueBoxEnterAppliesAndClosesEscapeCancels) {
    WindowHarness h;
    MainWindow& form = openActive(h);
    ColorPanel* red = channelValue(form, 0);
    red->setFocus();
    QTest::keyClick(red, Qt::Key_Return);
    ASSERT_NE(red->editor(), nullptr);
    QTest::keyClicks(red->editor(), "80");
    QTest::keyClick(red->editor(), Qt::Key_Return);
    EXPECT_EQ(stopChannels(form.design().stops)[0], 0x80);
    EXPECT_EQ(red->editor(), nullptr) << "Enter closes the box and does not open it again";
    EXPECT_EQ(red->text(), "80");
    EXPECT_TRUE(red->hasFocus());

    QTest::keyClick(red, Qt::Key_Return);
    ASSERT_NE(red->editor(), nullptr);
    QTest::keyClicks(red->editor(), "11");
    QTest::keyClick(red->editor(), Qt::Key_Escape);
    EXPECT_EQ(red->editor(), nullptr);
    EXPECT_EQ(stopChannels(form.design().stops)[0], 0x80) << "Escape changes nothing";

    // A value that changes under an open box closes it: the box shows the value.
    QTest::keyClick(red, Qt::Key_Return);
    ASSERT_NE(red->editor(), nullptr);
    // exchangeStops changes red to 0xFF under the open editor, which must close so the panel shows
    // FF and no half-typed value is left.
    form.exchangeStops();
    EXPECT_EQ(red->editor(), nullptr);
    EXPECT_EQ(red->text(), "FF");
    EXPECT_EQ(stopChannels(form.design().stops)[0], 0xFF);
}

TEST(MainWindowKeyboard, PasteMakesOneLineAndSaysWhatItChanged) {
    WindowHarness h;
    MainWindow& form = openActive(h);
    auto* text = child<TextField>(form, "textEdit");
    text->selectAll();
    // The tab and the inner newlines become spaces and the final newline is dropped, giving "Sale
    // now on"; the status names the change and no beep sounds.
    QApplication::clipboard()->setText("Sale\tnow\non\n");
    text->paste();
    EXPECT_EQ(form.design().text, "Sale now on");
    EXPECT_TRUE(statusOf(form).contains("空白")) << statusOf(form).toStdString();
    EXPECT_EQ(h.services.beeps, 0);

    // 300 letters: cut to the limit, and said.
    text->selectAll();
    // 300 letters against the 255 limit lose 45, the number the status must carry.
    QApplication::clipboard()->setText(QString(300, 'x'));
    text->paste();
    EXPECT_EQ(form.design().text, std::string(255, 'x'));
    EXPECT_TRUE(statusOf(form).contains("45")) << statusOf(form).toStdString();

    // Full: a key is refused with a sound and a reason.
    text->end(false);
    QTest::keyClick(text, Qt::Key_Y);
    EXPECT_EQ(form.design().text, std::string(255, 'x'));
    EXPECT_EQ(h.services.beeps, 1);
    EXPECT_TRUE(statusOf(form).contains("255")) << statusOf(form).toStdString();
}

} // namespace
} // namespace tintlace::testing
