// The window at start-up: no redraw before the first showing, the defaults of a very first start,
// and the text field's code page and length rules.
#include "WindowHarness.h"

#include "gui/AboutDialog.h"
#include "gui/TextField.h"
#include "platform/TextUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace tintlace::testing {
namespace {

TEST(MainWindowStartup, NothingIsDrawnBeforeTheFirstShowingAndOnceAfterIt) {
    WindowHarness h;
    MainWindow& form = h.open(/*show=*/false);
    // Handlers run by code before the first showing draw nothing.
    typeText(child<TextField>(form, "textEdit"), "abc");
    slide(channelSlider(form, 0), 10);
    check(child<QCheckBox>(form, "rightFollowsLeftCheck"), true);
    form.redraw();
    EXPECT_EQ(form.drawCount(), 0);
    EXPECT_EQ(form.charTable().count, 0);

    form.showFirstTime();
    EXPECT_EQ(form.drawCount(), 1);
    EXPECT_FALSE(form.redrawSuspended());
    EXPECT_EQ(form.charTable().count, 3);
}

TEST(MainWindowStartup, FirstStartWithoutSettingsFileShowsTheDefaults) {
    WindowHarness h;
    MainWindow& form = h.open();

    EXPECT_EQ(form.design().pattern, PatternKind::Gradation);
    EXPECT_EQ(form.design().style, StyleKind::NoStyle);
    EXPECT_EQ(child<QComboBox>(form, "sizeBox")->currentText(), "6");
    EXPECT_EQ(child<QComboBox>(form, "amountBox")->currentText(), "5");
    EXPECT_FALSE(child<QComboBox>(form, "amountBox")->isEnabled())
        << "the amount is disabled under NoStyle";
    EXPECT_EQ(child<QComboBox>(form, "fontBox")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>(form, "schemeNameBox")->currentText(), "新規配色");
    EXPECT_EQ(child<TextField>(form, "textEdit")->text(), "Hello World Wide Web ! (^-^)/");
    EXPECT_EQ(form.design().picture.background, 0u);
    EXPECT_EQ(h.stop(0), (Rgb{255, 255, 0}));
    EXPECT_EQ(h.stop(1), (Rgb{0, 255, 255}));
    EXPECT_EQ(h.stop(2), (Rgb{255, 0, 255}));
    EXPECT_EQ(stopPanel(form, 0)->color(), makeColor(255, 255, 0));
    EXPECT_EQ(stopPanel(form, 1)->color(), makeColor(0, 255, 255));
    EXPECT_EQ(stopPanel(form, 2)->color(), makeColor(255, 0, 255));

    const char* captions[] = {"Left", "Center", "Right"};
    for (int stop = 0; stop < 3; ++stop)
        EXPECT_EQ(stopPanel(form, stop)->text(), captions[stop]);
    // No settings file: Use16 defaults to checked, so the value panels are hexadecimal.
    const char* values[] = {"FF", "FF", "00", "00", "FF", "FF", "FF", "00", "FF"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(h.channelValueText(i), values[i]) << "value panel " << i;

    // Gradation from yellow through cyan (character 15) towards magenta; the truncated steps
    // of 255 / 14 stop the last character short of it.
    ASSERT_EQ(form.charTable().count, 29);
    EXPECT_EQ(form.charTable().colors[1], makeColor(255, 255, 0));
    EXPECT_EQ(form.charTable().colors[15], makeColor(0, 255, 255));
    EXPECT_EQ(form.charTable().colors[29], makeColor(252, 3, 255));
}

TEST(MainWindowStartup, CaptionsFitTheRoomTheirControlsAreGiven) {
    // Labels and check boxes are placed with a fixed room rather than sized from their
    // captions: each is as tall as Qt makes it and its caption fits the room, on every page.
    WindowHarness h;
    MainWindow& form = h.open();
    auto check = [](QWidget* control, const QString& caption, const QRect& room) {
        SCOPED_TRACE(caption.toStdString());
        EXPECT_EQ(control->height(), control->sizeHint().height());
        // A mnemonic's "&" is not drawn.
        EXPECT_LE(control->fontMetrics().horizontalAdvance(QString(caption).remove('&')),
                  room.width());
    };
    int boxes = 0, labels = 0;
    for (QCheckBox* box : form.findChildren<QCheckBox*>()) {
        QStyleOptionButton option;
        option.initFrom(box);
        check(box, box->text(),
              box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box));
        ++boxes;
    }
    for (QLabel* label : form.findChildren<QLabel*>()) {
        // The title band, the status line and the contrast line have sizes of their own; the
        // play button's menu lays out its labels itself.
        if (label->metaObject() != &QLabel::staticMetaObject || label->text().isEmpty() ||
            label->objectName() == "titleBanner" || label->window() != &form)
            continue;
        check(label, label->text(), label->contentsRect());
        ++labels;
    }
    EXPECT_EQ(boxes, 15);
    EXPECT_EQ(labels, 8);
}

// The pixels of an icon's picture at `side`, whatever colour space its file declared.
std::vector<QRgb> pixelsOf(const QIcon& icon, int side, QIcon::State state) {
    const QImage image = icon.pixmap(side, QIcon::Normal, state)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(image.pixel(x, y));
    return pixels;
}

TEST(MainWindowStartup, PlayButtonShowsTheStylesPlayAndPauseSigns) {
    // The window takes them from stored copies where it can; they must be the style's own.
    WindowHarness h;
    MainWindow& form = h.open();
    const QIcon shown = child<QToolButton>(form, "playButton")->icon();
    const QIcon play = form.style()->standardIcon(QStyle::SP_MediaPlay);
    const QIcon pause = form.style()->standardIcon(QStyle::SP_MediaPause);
    for (const int side : {16, 24, 32}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(pixelsOf(shown, side, QIcon::Off), pixelsOf(play, side, QIcon::Off));
        EXPECT_EQ(pixelsOf(shown, side, QIcon::On), pixelsOf(pause, side, QIcon::Off));
        EXPECT_EQ(pixelsOf(shown, side, QIcon::Off).size(), std::size_t(side * side));
    }
}

TEST(MainWindowStartup, AmountBoxFollowsTheStyleAtEachRedraw) {
    WindowHarness h;
    MainWindow& form = h.open();
    styleButton(form, 2)->click();
    EXPECT_EQ(form.design().style, StyleKind::Small);
    EXPECT_TRUE(child<QComboBox>(form, "amountBox")->isEnabled());
    styleButton(form, 0)->click();
    EXPECT_FALSE(child<QComboBox>(form, "amountBox")->isEnabled());
}

TEST(MainWindowStartup, OptionBoxesWithoutAnEventDoNotRedraw) {
    WindowHarness h;
    MainWindow& form = h.open();
    const int before = form.drawCount();
    for (QCheckBox* box :
         {child<QCheckBox>(form, "lowerCaseTagsCheck"), child<QCheckBox>(form, "linePerCharCheck"),
          child<QCheckBox>(form, "finalBreakCheck"), child<QCheckBox>(form, "commentCheck"),
          child<QCheckBox>(form, "noQuotesCheck"), child<QCheckBox>(form, "usePointsCheck"),
          child<QCheckBox>(form, "keepTextCheck")})
        box->click();
    EXPECT_EQ(form.drawCount(), before);
}

// The text field holds at most 255 half-width units, whatever way the text arrives: a
// code-page text counts its bytes in code page 932, any other grapheme 2.
class MainWindowTextField : public ::testing::Test {
protected:
    void SetUp() override { h.open(); }
    TextField& edit() { return *child<TextField>(*h.form, "textEdit"); }
    WindowHarness h;
};

TEST_F(MainWindowTextField, TakesAnyUnicodeAndMakesControlCharactersOneLine) {
    edit().setText("abc");
    edit().setCursorPosition(3);
    const int before = h.form->drawCount();
    edit().insert(QString::fromUtf8("¥😀👍🏽"));
    EXPECT_EQ(edit().utf8Text(), "abc¥😀👍🏽");
    EXPECT_EQ(h.form->drawCount(), before + 1);
    EXPECT_EQ(h.form->charTable().count, 6) << "the thumb and its skin tone are one character";

    edit().insert(QString("x\ty\x1b\n"));
    EXPECT_EQ(edit().utf8Text(), "abc¥😀👍🏽x y") << "the tab a space, the others left out";
    edit().insert(QString::fromUtf8("z\u009B7m\uFFFEw"));
    EXPECT_EQ(edit().utf8Text(), "abc¥😀👍🏽x yz7mw")
        << "C1 controls and noncharacters left out";
}

TEST_F(MainWindowTextField, UnpairedSurrogatesAreDropped) {
    edit().setText("");
    QString pasted = "a";
    pasted += QChar(0xD83D); // the first half of an emoji, alone
    pasted += "b";
    edit().insert(pasted);
    EXPECT_EQ(edit().utf8Text(), "ab");
}

TEST_F(MainWindowTextField, CutsALongPasteAt255UnitsOnACharacterBoundary) {
    edit().setText("ab");
    edit().setCursorPosition(1);
    QString paste;
    for (int i = 0; i < 200; ++i)
        paste += "あ";
    edit().insert(paste); // 2 + 400 bytes: 126 of the two-byte characters still fit

    const std::string text = edit().utf8Text();
    EXPECT_EQ(textUnits(text), 254);
    EXPECT_EQ(text.front(), 'a');
    EXPECT_EQ(text.back(), 'b') << "the text after the cursor is kept";
    EXPECT_EQ(h.form->charTable().count, 128);
}

TEST_F(MainWindowTextField, APasteOverASelectionIsCutAtItsEndWhateverTheTextsShare) {
    // The old text and the pasted text end alike; the cut still falls at the paste's end.
    edit().setText(QString(250, 'a') + "xyz");
    edit().setSelection(250, 3); // "xyz" selected
    edit().insert("123456789z");
    EXPECT_EQ(edit().utf8Text(), std::string(250, 'a') + "12345");

    // Emoji are cut whole: two units each.
    edit().setText(QString(250, 'a'));
    edit().setCursorPosition(250);
    edit().insert(QString::fromUtf8("😀😀😀"));
    EXPECT_EQ(edit().utf8Text(), std::string(250, 'a') + "😀😀");
}

TEST_F(MainWindowTextField, CutsTextSetFromCodeAt255BytesOnACharacterBoundary) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t expectedBytes; // UTF-8 bytes kept
    };
    std::string kana;
    for (int i = 0; i < 150; ++i)
        kana += std::string("あ");
    const Case cases[] = {
        {"two-byte characters stop one byte short", kana, 127 * 3},
        {"an odd start makes them fit exactly", "x" + kana, 1 + 127 * 3},
        {"single bytes", std::string(300, 'z'), 255},
        {"short text is kept whole", std::string("日本語abc"), 12},
        {"emoji: 127 of them",
         [] {
             std::string e;
             for (int i = 0; i < 200; ++i)
                 e += "😀";
             return e;
         }(),
         127 * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit().setUtf8Text(c.text);
        const std::string text = edit().utf8Text();
        EXPECT_EQ(text.size(), c.expectedBytes);
        EXPECT_EQ(text, c.text.substr(0, c.expectedBytes));
    }
}

} // namespace
} // namespace tintlace::testing
