// The colour stops: panel captions and value panels, the colour dialog, the automatic modes,
// Exchange, and the About box whose options they show.
#include "WindowHarness.h"

#include "gui/AboutDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include <functional>

namespace tintlace::testing {
namespace {

// Fixture whose SetUp opens a fresh window for every test, so each test starts from the
// first-start state: stops yellow, cyan and magenta, values shown in hexadecimal, background 0,
// and an empty undo history.
class MainWindowStops : public ::testing::Test {
protected:
    void SetUp() override { h.open(); }
    MainWindow& form() { return *h.form; }
    WindowHarness h;
};

TEST_F(MainWindowStops, StopPanelShowsCaptionCaptionColourAndValuePanels) {
    // One row per display case: the two About-dialog options, the colour given to the Left stop,
    // and the caption, caption colour and three value-panel texts expected on Left.
    struct Case {
        const char* name;
        Rgb rgb;
        bool colorValue;
        bool hexadecimal;
        const char* caption;
        Color captionColor;
        std::array<const char*, 3> values;
    };
    const Color black = makeColor(0, 0, 0), white = makeColor(255, 255, 255);
    const Case cases[] = {
        {"yellow in hexadecimal", {255, 255, 0}, false, true, "Left", black, {"FF", "FF", "00"}},
        {"yellow in decimal", {255, 255, 0}, false, false, "Left", black, {"255", "255", "0"}},
        {"yellow as colour value", {255, 255, 0}, true, true, "#FFFF00", black, {"FF", "FF", "00"}},
        {"red first in the colour value",
         {1, 2, 255},
         true,
         false,
         "#0102FF",
         white,
         {"1", "2", "255"}},
        {"sum 489 is dark", {163, 163, 163}, false, true, "Left", white, {"A3", "A3", "A3"}},
        {"sum 490 is light", {164, 163, 163}, false, true, "Left", black, {"A4", "A3", "A3"}},
    };
    // Each case sets both About-dialog boxes before it sets the stop. The panel texts it then
    // reads are the ones shown under that case's options, whatever an earlier case left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        check(child<QCheckBox>(form().aboutDialog(), "hexValuesCheck"), c.hexadecimal);
        check(child<QCheckBox>(form().aboutDialog(), "colorCodesCheck"), c.colorValue);
        h.setStop(0, c.rgb);
        EXPECT_EQ(stopPanel(form(), 0)->text(), c.caption);
        // The caption ink turns on the sum of the three channels: 163 * 3 = 489 gives white, and
        // 164 + 163 + 163 = 490 gives black, so 490 is the first sum counted as light.
        EXPECT_EQ(stopPanel(form(), 0)->fontColor(), c.captionColor);
        EXPECT_EQ(stopPanel(form(), 0)->color(), makeColor(c.rgb[0], c.rgb[1], c.rgb[2]));
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_EQ(h.channelValueText(channel), c.values[channel]);
    }
}

TEST_F(MainWindowStops, DialogOfTheCenterStopMovesItsSliders) {
    // colorReplies queues what the stubbed colour dialog returns, one entry for each dialog
    // opened. Red leaves Left and Right as they were, and its channel sum of 255 is below 490, so
    // the caption turns white.
    h.services.colorReplies = {makeColor(255, 0, 0)};
    const int before = form().drawCount();
    form().chooseStopColor(Stop::Center);
    EXPECT_EQ(h.stop(1), (Rgb{255, 0, 0}));
    EXPECT_EQ(h.stop(0), (Rgb{255, 255, 0}));
    EXPECT_EQ(h.stop(2), (Rgb{255, 0, 255}));
    EXPECT_EQ(stopPanel(form(), 1)->color(), makeColor(255, 0, 0));
    EXPECT_EQ(stopPanel(form(), 1)->fontColor(), makeColor(255, 255, 255));
    EXPECT_GT(form().drawCount(), before);
}

TEST_F(MainWindowStops, CancelledDialogChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> handler;
    };
    // Each handler opens one colour dialog. The same checks then show that neither the design, the
    // undo history, nor any picture swatch or stop moved off its first-start value.
    const Case cases[] = {
        {"background", [](MainWindow& w) { w.choosePictureColor(&PictureOptions::background); }},
        {"shadow", [](MainWindow& w) { w.choosePictureColor(&PictureOptions::shadowColor); }},
        {"light edge",
         [](MainWindow& w) { w.choosePictureColor(&PictureOptions::lightEdgeColor); }},
        {"dark edge", [](MainWindow& w) { w.choosePictureColor(&PictureOptions::darkEdgeColor); }},
        {"Left stop", [](MainWindow& w) { w.chooseStopColor(Stop::Left); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // std::nullopt is the reply that stands for Cancel. It is queued again for each case,
        // because every dialog takes one reply.
        h.services.colorReplies = {std::nullopt};
        const Design before = form().design();
        c.handler(form());
        EXPECT_EQ(form().design(), before);
        EXPECT_FALSE(form().history().canUndo());
        EXPECT_EQ(form().design().picture.background, 0u);
        EXPECT_EQ(child<ColorPanel>(form(), "shadowSwatch")->color(), 0x808080u);
        EXPECT_EQ(child<ColorPanel>(form(), "lightEdgeSwatch")->color(), 0xFFFFFFu);
        EXPECT_EQ(child<ColorPanel>(form(), "darkEdgeSwatch")->color(), 0x606060u);
        EXPECT_EQ(h.stop(0), (Rgb{255, 255, 0}));
    }
}

TEST_F(MainWindowStops, ColourButtonsSetTheirColourWhenClosedWithOk) {
    struct Case {
        const char* name;
        Color PictureOptions::*color;
        std::function<Color(MainWindow&)> read;
    };
    // Each case pairs a PictureOptions member with a way to read back what it shows. The
    // background is read from the design, and the others from their swatch panels.
    const Case cases[] = {
        {"background", &PictureOptions::background,
         [](MainWindow& f) { return f.design().picture.background; }},
        {"shadow", &PictureOptions::shadowColor,
         [](MainWindow& f) { return child<ColorPanel>(f, "shadowSwatch")->color(); }},
        {"light edge", &PictureOptions::lightEdgeColor,
         [](MainWindow& f) { return child<ColorPanel>(f, "lightEdgeSwatch")->color(); }},
        {"dark edge", &PictureOptions::darkEdgeColor,
         [](MainWindow& f) { return child<ColorPanel>(f, "darkEdgeSwatch")->color(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Color chosen = makeColor(12, 34, 56);
        h.services.colorReplies = {chosen};
        const int before = form().drawCount();
        form().choosePictureColor(c.color);
        EXPECT_EQ(c.read(form()), chosen);
        // Closing a colour dialog with OK redraws exactly once, not once per field the change
        // touches.
        EXPECT_EQ(form().drawCount(), before + 1);
    }
}

TEST_F(MainWindowStops, DialogOpensOnTheColourOfWhatIsBeingChanged) {
    const Color red = makeColor(255, 0, 0), green = makeColor(0, 255, 0);
    // The five replies are used in call order: red, cancel, green, cancel, cancel. The expected
    // initial colours follow the calls below one to one.
    h.services.colorReplies = {red, std::nullopt, green, std::nullopt, std::nullopt};
    form().choosePictureColor(&PictureOptions::shadowColor);   // opens grey, chooses red
    form().choosePictureColor(&PictureOptions::background);    // opens black, cancelled
    form().chooseStopColor(Stop::Right);                       // opens magenta, chooses green
    form().choosePictureColor(&PictureOptions::darkEdgeColor); // opens its dark grey
    form().choosePictureColor(&PictureOptions::shadowColor);   // opens the red chosen
    // The dark edge opens on 96, 96, 96, which is the 0x606060 of its swatch. The second shadow
    // dialog opens on red, so the colour chosen earlier was kept.
    EXPECT_EQ(h.services.colorDialogInitials,
              (std::vector<Color>{makeColor(128, 128, 128), 0, makeColor(255, 0, 255),
                                  makeColor(96, 96, 96), red}));
    EXPECT_EQ(stopColor(form().design().stops, Stop::Right), green);
}

TEST_F(MainWindowStops, AtMostOneAutomaticBoxIsChecked) {
    struct Case {
        const char* name;
        std::vector<const char*> ticks;
        std::array<bool, 3> expected; // automatic Center, rainbow, Right follows Left
    };
    // Boxes are ticked in the listed order, and the last ticked box is the only one left checked.
    // The expected flags are in the order Center, rainbow, Right follows Left.
    const Case cases[] = {
        {"rainbow after auto centre", {"autoCenterCheck", "rainbowCheck"}, {false, true, false}},
        {"follow after rainbow", {"rainbowCheck", "rightFollowsLeftCheck"}, {false, false, true}},
        {"auto centre after follow",
         {"rightFollowsLeftCheck", "autoCenterCheck"},
         {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own harness, so boxes ticked in one case are still unticked at the
        // start of the next.
        WindowHarness fresh;
        MainWindow& f = fresh.open();
        for (auto box : c.ticks)
            check(child<QCheckBox>(f, box), true);
        EXPECT_EQ(child<QCheckBox>(f, "autoCenterCheck")->isChecked(), c.expected[0]);
        EXPECT_EQ(child<QCheckBox>(f, "rainbowCheck")->isChecked(), c.expected[1]);
        EXPECT_EQ(child<QCheckBox>(f, "rightFollowsLeftCheck")->isChecked(), c.expected[2]);
    }
}

TEST_F(MainWindowStops, AutomaticModesSpringBackAndUntickingKeepsTheValues) {
    check(child<QCheckBox>(form(), "rightFollowsLeftCheck"), true);
    EXPECT_EQ(h.stop(2), h.stop(0)) << "ticking applies the mode at once";

    // A move of the following stop springs back; a move of Left carries Right along.
    slide(channelSlider(form(), 6), 200);
    EXPECT_EQ(h.stop(2), (Rgb{255, 255, 0}));
    slide(channelSlider(form(), 0), 10);
    EXPECT_EQ(h.stop(2), (Rgb{10, 255, 0}));
    EXPECT_EQ(stopPanel(form(), 2)->color(), makeColor(10, 255, 0));

    check(child<QCheckBox>(form(), "rightFollowsLeftCheck"), false);
    EXPECT_EQ(form().design().autoMode, AutoStopMode::None);
    EXPECT_EQ(h.stop(2), (Rgb{10, 255, 0})) << "unticking keeps what the mode made";
    slide(channelSlider(form(), 6), 200);
    EXPECT_EQ(h.stop(2), (Rgb{200, 255, 0})) << "off again, Right moves freely";

    check(child<QCheckBox>(form(), "autoCenterCheck"), true);
    const Rgb centre = h.stop(1);
    // The target is 1 when the centre's red is 0 and 0 otherwise. This way the slide always asks
    // for a real change, and only the spring-back keeps the stop as it was.
    slide(channelSlider(form(), 3), centre[0] == 0 ? 1 : 0);
    EXPECT_EQ(h.stop(1), centre) << "the automatic Center springs back";
}

TEST_F(MainWindowStops, ExchangeSwapsLeftAndRightWithOneRedraw) {
    // Exchange swaps the outer stops and leaves Center's cyan in place. Value panel 1 (Left green)
    // reads 00 from magenta, and panel 7 (Right green) reads FF from yellow.
    const int before = form().drawCount();
    form().exchangeStops();
    EXPECT_EQ(form().drawCount(), before + 1);
    EXPECT_EQ(h.stop(0), (Rgb{255, 0, 255}));
    EXPECT_EQ(h.stop(1), (Rgb{0, 255, 255}));
    EXPECT_EQ(h.stop(2), (Rgb{255, 255, 0}));
    EXPECT_EQ(stopPanel(form(), 0)->color(), makeColor(255, 0, 255));
    EXPECT_EQ(stopPanel(form(), 2)->color(), makeColor(255, 255, 0));
    EXPECT_EQ(h.channelValueText(1), "00");
    EXPECT_EQ(h.channelValueText(7), "FF");
    EXPECT_FALSE(form().redrawSuspended());
}

TEST_F(MainWindowStops, ExchangeWithAutomaticCenterTakesTheMiddleOfTheSwappedStops) {
    // After the swap Left is 200, 100, 51 and Right is 0, 0, 0. The halfway step from 51 towards 0
    // is 51 / 2, truncated to 25, which leaves 26; 200 and 100 halve exactly.
    h.setStop(0, {0, 0, 0});
    h.setStop(2, {200, 100, 51});
    check(child<QCheckBox>(form(), "autoCenterCheck"), true);
    form().exchangeStops();
    EXPECT_EQ(h.stop(0), (Rgb{200, 100, 51}));
    EXPECT_EQ(h.stop(1), (Rgb{100, 50, 26})) << "halfway from the new Left, truncated";
    EXPECT_EQ(h.stop(2), (Rgb{0, 0, 0}));
}

TEST_F(MainWindowStops, AboutBoxRefreshesTheStopsWhenItCloses) {
    h.setStop(0, {255, 0, 0});
    // onModal runs while the About box is modal and stands in for the user. modalCount shows the
    // box was shown once, and beeps rises by one when it is shown.
    h.services.onModal = [](QDialog& dialog) {
        // The user ticks "colour value instead of position" and presses OK.
        check(child<QCheckBox>(dialog, "colorCodesCheck"), true);
    };
    const int beepsBefore = h.services.beeps;
    form().showAbout();
    EXPECT_EQ(h.services.modalCount, 1);
    EXPECT_EQ(h.services.beeps, beepsBefore + 1);
    // Closing the box refreshes every stop panel. Left shows its red as #FF0000, and Center shows
    // the untouched first-start cyan.
    EXPECT_EQ(stopPanel(form(), 0)->text(), "#FF0000");
    EXPECT_EQ(stopPanel(form(), 1)->text(), "#00FFFF");

    h.services.onModal = [](QDialog& dialog) {
        check(child<QCheckBox>(dialog, "colorCodesCheck"), false);
    };
    form().showAbout();
    EXPECT_EQ(stopPanel(form(), 0)->text(), "Left");
}

TEST_F(MainWindowStops, AboutBoxIsCentredOnTheWindowEvenOffTheScreen) {
    struct Case {
        const char* name;
        QPoint windowAt;
    };
    // The second case puts the window partly off the screen, at negative coordinates.
    const Case cases[] = {{"on the screen", {100, 50}}, {"past the top-left corner", {-300, -200}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form().move(c.windowAt);
        QRect dialogAt;
        // The dialog's geometry is taken while it is still open, after it has been placed.
        h.services.onModal = [&dialogAt](QDialog& dialog) { dialogAt = dialog.frameGeometry(); };
        form().showAbout();
        const QRect outer = form().frameGeometry();
        // The centre is computed as the window's left or top plus half the size difference, with
        // integer division. The result is not clamped to the screen, which the negative case
        // checks.
        EXPECT_EQ(dialogAt.left(), outer.left() + (outer.width() - dialogAt.width()) / 2);
        EXPECT_EQ(dialogAt.top(), outer.top() + (outer.height() - dialogAt.height()) / 2);
        // Without window frames: 489 - 297 = 192 and 410 - 277 = 133, halved and truncated.
        if (outer.size() == QSize(489, 410) && dialogAt.size() == QSize(297, 277)) {
            EXPECT_EQ(dialogAt.topLeft(), c.windowAt + QPoint(96, 66));
        }
    }
}

} // namespace
} // namespace tintlace::testing

namespace tintlace::testing {
namespace {

// Both events go through sendEvent, so the widget handles them at once, with no event loop
// running.
void pressKey(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// The widgets Tab visits after `from`, in order.
std::vector<QWidget*> tabPath(QWidget* from, int steps) {
    // Walks the focus chain from the widget after `from`. It stops when the chain comes back to
    // `from` or when `steps` widgets have been collected, and it counts only enabled widgets that
    // accept Tab focus.
    std::vector<QWidget*> path;
    for (QWidget* w = from->nextInFocusChain(); w != from && int(path.size()) < steps;
         w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
            path.push_back(w);
    return path;
}

TEST(MainWindowKeyboard, TabReachesTheStopsDownTheirColumnAndKeysMoveTheSliders) {
    WindowHarness h;
    MainWindow& form = h.open();
    const std::vector<QWidget*> path = tabPath(styleButton(form, 5), 9);
    ASSERT_EQ(path.size(), 9u);
    // The amount box is disabled under NoStyle and skipped.
    EXPECT_EQ(path[0], stopPanel(form, 0));
    EXPECT_EQ(path[1], channelSlider(form, 0));
    EXPECT_EQ(path[2], channelValue(form, 0));
    EXPECT_EQ(path[3], channelSlider(form, 1));
    EXPECT_EQ(path[7], stopPanel(form, 1));

    QScrollBar* red = channelSlider(form, 3); // Center red, 0 at a first start
    // An arrow key moves the slider by 1 and Page Up by 16, so the centre's red goes from 0 to 1
    // to 17.
    pressKey(red, Qt::Key_Right);
    EXPECT_EQ(h.stop(1)[0], 1);
    pressKey(red, Qt::Key_PageUp);
    EXPECT_EQ(h.stop(1)[0], 17);
    EXPECT_EQ(stopPanel(form, 1)->color(), makeColor(17, 255, 255)) << "the stop follows";

    // One queued reply feeds the dialog that Space opens on the Right stop's panel.
    h.services.colorReplies = {makeColor(1, 2, 3)};
    pressKey(stopPanel(form, 2), Qt::Key_Space);
    EXPECT_EQ(h.stop(2), (Rgb{1, 2, 3})) << "Space on a stop panel opens the colour dialog";
}

TEST(MainWindowKeyboard, AValueTypedIntoAValuePanelMovesItsSlider) {
    WindowHarness h;
    MainWindow& form = h.open(); // values shown in hexadecimal at a first start
    // In hexadecimal "7f" is accepted. "256" has three digits and is rejected. After the switch to
    // decimal, the value still parses with spaces around it.
    form.enterChannelValue(Stop::Center, 1, "7f");
    EXPECT_EQ(h.stop(1)[1], 0x7F);
    form.enterChannelValue(Stop::Center, 1, "256");
    EXPECT_EQ(h.stop(1)[1], 0x7F) << "not a hexadecimal value of two digits: nothing changes";
    form.setStopDisplay({.hexValues = false, .colorCodes = false});
    form.enterChannelValue(Stop::Center, 1, " 200 ");
    EXPECT_EQ(h.stop(1)[1], 200);
}

} // namespace
} // namespace tintlace::testing
