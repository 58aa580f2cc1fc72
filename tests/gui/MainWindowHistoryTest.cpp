// Undo and redo of the design through the window's keys, and the design that comes back at
// the next start.
#include "WindowHarness.h"

#include "design/DesignEdits.h"
#include "design/DesignOutputs.h"

#include <QApplication>
#include <QSpinBox>
#include <QTest>

namespace tintlace::testing {
namespace {

// The window on the screen and active, so that its shortcuts take keys.
MainWindow& openActive(WindowHarness& h) {
    // Opened hidden, then shown and made active before returning: the window's shortcuts such as
    // Ctrl+Z fire only while it is the active window, and qWaitForWindowActive holds the test
    // until that is so.
    MainWindow& form = h.open(/*show=*/false);
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    return form;
}

// Two changes are made in order, the typing and then a pattern button, so the history holds two
// steps; with the focus in the text field, Ctrl+Z must still reach the window's history and pop
// the later pattern step first, leaving "Hi!" in place.
TEST(MainWindowHistory, KeysUndoEveryChangeWhereverTheFocusIs) {
    WindowHarness h;
    MainWindow& form = openActive(h);
    auto* text = child<TextField>(form, "textEdit");
    text->setFocus();
    text->selectAll();
    QTest::keyClicks(text, "Hi!");
    patternButton(form, 2)->click();
    EXPECT_EQ(form.design().pattern, PatternKind::ThreeColorNeon);

    // In the text field, Ctrl+Z undoes the pattern first: its typing is one step of the same
    // history, after it.
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.design().pattern, PatternKind::Gradation);
    EXPECT_EQ(form.design().text, "Hi!");
    EXPECT_TRUE(patternButton(form, 0)->isChecked());
    QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.design().text, defaults::Text) << "the run of typing is one step";
    EXPECT_EQ(text->utf8Text(), defaults::Text);

    // Redo is tried from a slider with both Ctrl+Shift+Z and Ctrl+Y; each press replays one step,
    // the typing and then the pattern, and a character table of three entries for "Hi!" shows the
    // preview was rebuilt.
    channelSlider(form, 0)->setFocus();
    QTest::keyClick(channelSlider(form, 0), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.design().text, "Hi!");
    QTest::keyClick(channelSlider(form, 0), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form.design().pattern, PatternKind::ThreeColorNeon);
    EXPECT_EQ(form.charTable().count, 3) << "the preview follows the design";
}

// Values passed while setSliderDown(true) is in force are merged into one step, so four values
// make one step and the next drag a second; the first undo returns red to 50, where the first drag
// ended, and the second to 255, the red before any drag.
TEST(MainWindowHistory, ADragIsOneStepAndASchemeLoadIsOne) {
    WindowHarness h;
    MainWindow& form = h.open();
    QScrollBar* red = channelSlider(form, 0);
    const auto drag = [red](std::initializer_list<int> values) {
        red->setSliderDown(true);
        for (int value : values)
            slide(red, value);
        red->setSliderDown(false);
    };
    drag({200, 150, 100, 50});
    EXPECT_EQ(h.stop(0)[0], 50);
    EXPECT_EQ(form.history().undoSteps(), 1u);
    drag({60, 70});
    EXPECT_EQ(form.history().undoSteps(), 2u) << "the next drag of the same slider is a step";
    form.undo();
    EXPECT_EQ(h.stop(0)[0], 50);
    form.undo();
    EXPECT_EQ(h.stop(0)[0], 255);
    EXPECT_EQ(red->value(), 255) << "the slider shows the step";

    const Design before = form.design();
    form.setDesign(withPattern(withText(before, "XY"), PatternKind::Impact)); // a load, say
    form.undo();
    EXPECT_EQ(form.design(), before);
    EXPECT_EQ(child<TextField>(form, "textEdit")->utf8Text(), before.text);
}

// setDesign writes every control from d, and those writes must not come back as edits: the history
// gains exactly one step and the preview one draw, and the design ends equal to settledDesign(d)
// rather than to d as given.
TEST(MainWindowHistory, ShowingAStateHearsNothingBackAndStepsOfANumberAreOneStep) {
    WindowHarness h;
    MainWindow& form = h.open();
    const int drawn = form.drawCount();
    Design d = form.design();
    d.text = "ab";
    d.bold = true;
    d.pattern = PatternKind::Impact;
    d = withChannel(d, Stop::Center, 1, 1);
    d.animation.frames = 10;
    d.markup.comment = true;
    d.picture.format = PictureFormat::Svg;
    d.picture.scale = 3;
    form.setDesign(d);
    EXPECT_EQ(form.history().undoSteps(), 1u) << "writing the controls changed nothing more";
    EXPECT_EQ(form.drawCount(), drawn + 1);
    EXPECT_EQ(form.design(), settledDesign(d));

    // Two arrow steps of the frames box, 10 to 12, are merged into one step (undoSteps 1 to 2),
    // and one undo puts the box back to 10.
    auto* frames = child<QSpinBox>(form, "framesBox");
    frames->stepBy(1);
    frames->stepBy(1);
    EXPECT_EQ(form.design().animation.frames, 12);
    EXPECT_EQ(form.history().undoSteps(), 2u);
    form.undo();
    EXPECT_EQ(frames->value(), 10);
}

// reopen builds a new window that reads back the design saved by the first; that restore is not
// recorded, so the new history starts empty.
TEST(MainWindowHistory, TheLastDesignComesBackAtTheNextStart) {
    WindowHarness h;
    MainWindow& form = h.open();
    typeText(child<TextField>(form, "textEdit"), QString::fromStdString("また明日"));
    styleButton(form, 4)->click();
    choose(child<QComboBox>(form, "sizeBox"), 2);
    choose(child<QComboBox>(form, "interpolationBox"), 2);
    h.setStop(1, {1, 2, 3});
    check(child<QCheckBox>(form, "boldCheck"), true);
    const Design shown = form.design();

    MainWindow& again = h.reopen();
    EXPECT_EQ(again.design(), shown);
    EXPECT_EQ(child<TextField>(again, "textEdit")->utf8Text(), "また明日");
    EXPECT_TRUE(styleButton(again, 4)->isChecked());
    EXPECT_EQ(h.stop(1), (Rgb{1, 2, 3}));
    EXPECT_FALSE(again.history().canUndo()) << "a start is no step to undo";
}

} // namespace
} // namespace tintlace::testing
