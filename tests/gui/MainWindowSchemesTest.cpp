// Colour schemes through the window: save, load by name (letter by letter), delete, the file
// layouts of earlier versions, every error, and names that would leave the scheme folder.
#include "WindowHarness.h"

#include "platform/Cp932.h"

#include "gui/TextField.h"
#include "store/StoreTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <vector>

namespace tintlace::testing {
namespace {

using Lines = std::vector<std::string>;

// A 30-line scheme (lines counted from 1 in the comments): text "ABC", no font, size "3",
// bold, not italic, background (1, 2, 3), Left (10, 20, 30), Center (40, 50, 60),
// Right (70, 80, 90), ThreeColorNeon, Big, amount "2", shadow off in (5, 5, 5), edge on in
// (6, 6, 6) and (7, 7, 7). The labels are never read.
Lines schemeLines() {
    // Read with 0-based indices: lines[2] is the text, lines[4] the size position (2 shows "3" in
    // the size box), lines[21] to lines[23] the pattern, style and amount positions, and each
    // colour is the decimal value of makeColor.
    return {"[label]",
            "[label]",
            "ABC",
            std::string("（種類を指定しない）"),
            "2",
            "1",
            "0",
            std::to_string(makeColor(1, 2, 3)),
            "[label]",
            "10",
            "20",
            "30",
            "[label]",
            "40",
            "50",
            "60",
            "[label]",
            "70",
            "80",
            "90",
            "[label]",
            "2",
            "3",
            "1",
            "[label]",
            "0",
            std::to_string(makeColor(5, 5, 5)),
            "1",
            std::to_string(makeColor(6, 6, 6)),
            std::to_string(makeColor(7, 7, 7))};
}

// The bytes of a scheme file in code page 932, as older versions wrote them; a line that is
// not UTF-8 (a damaged file) goes in as it is.
std::string joined(const Lines& lines) {
    // utf8ToCp932 gives no value for a line it cannot convert, and value_or then keeps the line's
    // own bytes; every line, the last too, ends in CRLF.
    std::string text;
    for (const std::string& line : lines)
        text += utf8ToCp932(line).value_or(line) + "\r\n";
    return text;
}

// getline splits at LF and a trailing CR is removed, so CRLF and LF files give the same lines; a
// last line without a newline still counts, and a final CRLF adds no empty line.
Lines split(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Each test opens the window in SetUp; schemes live in the tlcdata folder under the harness's data
// folder.
class MainWindowSchemes : public ::testing::Test {
protected:
    void SetUp() override { h.open(); }
    MainWindow& form() { return *h.form; }
    std::string schemeDir() const { return h.dataDir() + "tlcdata/"; }
    std::string schemePath(const std::string& utf8Name) const {
        return schemeDir() + utf8Name + ".tlc";
    }
    void writeScheme(const std::string& utf8Name, const Lines& lines) {
        // mkpath first: a fresh harness has no scheme folder until a save makes one.
        QDir().mkpath(QString::fromStdString(schemeDir()));
        writeFile(schemePath(utf8Name), joined(lines));
    }
    // The name typed into the name box; the box's change event follows.
    void type(const QString& name) {
        nameScheme(form(), name);
        form().guarded([this] { form().loadNamedScheme(); });
    }
    void save(const QString& name) {
        nameScheme(form(), name);
        form().guarded([this] { form().saveScheme(); });
    }
    // The items of the name box in box order, for comparing against the expected list.
    QStringList listed() const {
        QStringList names;
        for (int i = 0; i < child<QComboBox>(*h.form, "schemeNameBox")->count(); ++i)
            names << child<QComboBox>(*h.form, "schemeNameBox")->itemText(i);
        return names;
    }
    WindowHarness h;
};

TEST_F(MainWindowSchemes, SaveThenLoadRestoresEverySetting) {
    typeText(child<TextField>(form(), "textEdit"),
             QString::fromStdString(std::string("日本語 abc")));
    choose(child<QComboBox>(form(), "sizeBox"), 2);
    check(child<QCheckBox>(form(), "boldCheck"), true);
    check(child<QCheckBox>(form(), "italicCheck"), true);
    setBackground(form(), makeColor(9, 8, 7));
    setChannels(form(), {1, 2, 3, 4, 5, 6, 7, 8, 9});
    setPattern(form(), PatternKind::Impact);
    setStyle(form(), StyleKind::Big);
    choose(child<QComboBox>(form(), "amountBox"), 1);
    check(child<QCheckBox>(form(), "shadowCheck"), false);
    editDesign(form(), [](Design& d) { d.picture.shadowColor = makeColor(11, 12, 13); });
    editDesign(form(), [](Design& d) { d.picture.lightEdgeColor = makeColor(14, 15, 16); });
    editDesign(form(), [](Design& d) { d.picture.darkEdgeColor = makeColor(17, 18, 19); });
    save("mine");
    ASSERT_TRUE(h.services.errors.empty());
    EXPECT_EQ(listed(), QStringList{"mine"});

    // lines[21] to lines[23] read 1, 3, 1 for Impact, Big and amount position 1, and lines[26]
    // keeps the shadow colour although the shadow is off.
    const Lines lines = split(readFile(schemePath("mine")));
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[2], *utf8ToCp932("日本語 abc")) << "a code-page text keeps the file in CP932";
    EXPECT_EQ(lines[3], *utf8ToCp932("（種類を指定しない）"));
    EXPECT_EQ(lines[21], "1");
    EXPECT_EQ(lines[22], "3");
    EXPECT_EQ(lines[23], "1");
    EXPECT_EQ(lines[26], std::to_string(makeColor(11, 12, 13)));

    // Change everything, then load the scheme back.
    typeText(child<TextField>(form(), "textEdit"), "other");
    choose(child<QComboBox>(form(), "sizeBox"), 6);
    check(child<QCheckBox>(form(), "boldCheck"), false);
    check(child<QCheckBox>(form(), "italicCheck"), false);
    setBackground(form(), 0);
    setChannels(form(), {100, 100, 100, 100, 100, 100, 100, 100, 100});
    setPattern(form(), PatternKind::TwoColorNeon);
    setStyle(form(), StyleKind::Top);
    choose(child<QComboBox>(form(), "amountBox"), 5);
    check(child<QCheckBox>(form(), "shadowCheck"), true);
    editDesign(form(), [](Design& d) { d.picture.shadowColor = 0; });
    // Counted so the load, which changes every control, can be shown to draw only once;
    // redrawSuspended being false afterwards shows the load lifted its suspension.
    const int before = form().drawCount();
    type("mine");

    EXPECT_EQ(form().drawCount(), before + 1) << "one redraw after a load";
    EXPECT_FALSE(form().redrawSuspended());
    EXPECT_EQ(child<TextField>(form(), "textEdit")->utf8Text(), std::string("日本語 abc"));
    EXPECT_EQ(child<QComboBox>(form(), "sizeBox")->currentIndex(), 2);
    EXPECT_TRUE(child<QCheckBox>(form(), "boldCheck")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(form(), "italicCheck")->isChecked());
    EXPECT_EQ(form().design().picture.background, makeColor(9, 8, 7));
    EXPECT_EQ(stopChannels(form().design().stops), (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(form().design().pattern, PatternKind::Impact);
    EXPECT_EQ(form().design().style, StyleKind::Big);
    EXPECT_EQ(child<QComboBox>(form(), "amountBox")->currentIndex(), 1);
    EXPECT_FALSE(child<QCheckBox>(form(), "shadowCheck")->isChecked());
    EXPECT_EQ(child<ColorPanel>(form(), "shadowSwatch")->color(), makeColor(11, 12, 13));
    EXPECT_EQ(child<ColorPanel>(form(), "lightEdgeSwatch")->color(), makeColor(14, 15, 16));
    EXPECT_EQ(child<ColorPanel>(form(), "darkEdgeSwatch")->color(), makeColor(17, 18, 19));
    // Stop panel 1 shows channels 4, 5 and 6, the Center stop's share of the nine.
    EXPECT_EQ(stopPanel(form(), 1)->color(), makeColor(4, 5, 6));
    // "日本語 abc" is seven characters, three kanji, a space and three letters, so the table holds 7
    // entries.
    EXPECT_EQ(form().charTable().count, 7);
}

TEST_F(MainWindowSchemes, LoadEdgeCases) {
    struct Case {
        const char* name;
        std::function<void(Lines&)> edit;        // changes to the standard scheme
        std::function<void(MainWindow&)> before; // the window's state before the load
        std::function<void(WindowHarness&)> check;
    };
    // The graphic settings a file shorter than 30 lines must leave at their defaults: both boxes
    // checked and the three swatches at their starting colours, whatever changeEverything set.
    auto graphicDefaults = [](MainWindow& f) {
        EXPECT_TRUE(child<QCheckBox>(f, "shadowCheck")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(f, "edgeCheck")->isChecked());
        EXPECT_EQ(child<ColorPanel>(f, "shadowSwatch")->color(), 8421504u);
        EXPECT_EQ(child<ColorPanel>(f, "lightEdgeSwatch")->color(), 16777215u);
        EXPECT_EQ(child<ColorPanel>(f, "darkEdgeSwatch")->color(), 6316128u);
    };
    // Sets every value the 30-line file carries to something else, so any value a load skips shows
    // up in the check.
    auto changeEverything = [](MainWindow& f) {
        setPattern(f, PatternKind::Impact);
        setStyle(f, StyleKind::Wide);
        choose(child<QComboBox>(f, "amountBox"), 0);
        check(child<QCheckBox>(f, "shadowCheck"), false);
        check(child<QCheckBox>(f, "edgeCheck"), false);
        editDesign(f, [](Design& d) { d.picture.shadowColor = 1; });
        editDesign(f, [](Design& d) { d.picture.lightEdgeColor = 2; });
        editDesign(f, [](Design& d) { d.picture.darkEdgeColor = 3; });
    };
    const Case cases[] = {
        {"30 lines load everything", [](Lines&) {}, changeEverything,
         [](WindowHarness& h) {
             MainWindow& f = *h.form;
             // Every value comes from the file; the first channel text "0A", 10 in hexadecimal,
             // shows the stop panel was rewritten from the loaded Left red.
             EXPECT_EQ(child<TextField>(f, "textEdit")->text(), "ABC");
             EXPECT_EQ(child<QComboBox>(f, "sizeBox")->currentText(), "3");
             EXPECT_TRUE(child<QCheckBox>(f, "boldCheck")->isChecked());
             EXPECT_FALSE(child<QCheckBox>(f, "italicCheck")->isChecked());
             EXPECT_EQ(f.design().picture.background, makeColor(1, 2, 3));
             EXPECT_EQ(h.stop(0), (Rgb{10, 20, 30}));
             EXPECT_EQ(h.stop(2), (Rgb{70, 80, 90}));
             EXPECT_EQ(f.design().pattern, PatternKind::ThreeColorNeon);
             EXPECT_EQ(f.design().style, StyleKind::Big);
             EXPECT_EQ(child<QComboBox>(f, "amountBox")->currentText(), "2");
             EXPECT_FALSE(child<QCheckBox>(f, "shadowCheck")->isChecked());
             EXPECT_EQ(child<ColorPanel>(f, "shadowSwatch")->color(), makeColor(5, 5, 5));
             EXPECT_TRUE(child<QCheckBox>(f, "edgeCheck")->isChecked());
             EXPECT_EQ(child<ColorPanel>(f, "lightEdgeSwatch")->color(), makeColor(6, 6, 6));
             EXPECT_EQ(child<ColorPanel>(f, "darkEdgeSwatch")->color(), makeColor(7, 7, 7));
             EXPECT_EQ(h.channelValueText(0), "0A") << "the stop panels are refreshed";
         }},
        {"20 lines: Gradation, NoStyle, amount kept, graphic defaults",
         [](Lines& l) { l.resize(20); }, changeEverything,
         [&](WindowHarness& h) {
             // Twenty lines end after the Right stop: pattern and style fall back to Gradation and
             // NoStyle, the amount box keeps the index 0 set before, and the graphics return to
             // their defaults.
             MainWindow& f = *h.form;
             EXPECT_EQ(child<TextField>(f, "textEdit")->text(), "ABC");
             EXPECT_EQ(h.stop(2), (Rgb{70, 80, 90}));
             EXPECT_EQ(f.design().pattern, PatternKind::Gradation);
             EXPECT_EQ(f.design().style, StyleKind::NoStyle);
             EXPECT_EQ(child<QComboBox>(f, "amountBox")->currentIndex(), 0);
             graphicDefaults(f);
         }},
        {"24 lines: pattern, style and amount, graphic defaults", [](Lines& l) { l.resize(24); },
         changeEverything,
         [&](WindowHarness& h) {
             // Twenty-four lines add pattern, style and amount (position 1, shown as "2") but no
             // graphic lines, which still take their defaults.
             MainWindow& f = *h.form;
             EXPECT_EQ(f.design().pattern, PatternKind::ThreeColorNeon);
             EXPECT_EQ(f.design().style, StyleKind::Big);
             EXPECT_EQ(child<QComboBox>(f, "amountBox")->currentIndex(), 1);
             graphicDefaults(f);
         }},
        {"pattern 7 and style 9", [](Lines& l) { l[21] = "7", l[22] = "9"; }, changeEverything,
         [](WindowHarness& h) {
             // Position 7 for the pattern and 9 for the style have no entry and fall back, with no
             // error raised.
             EXPECT_EQ(h.form->design().pattern, PatternKind::Gradation);
             EXPECT_EQ(h.form->design().style, StyleKind::NoStyle);
         }},
        {"slider values are clamped", [](Lines& l) { l[9] = "300", l[10] = "-5"; },
         [](MainWindow&) {},
         [](WindowHarness& h) {
             // Left red 300 is clamped to 255 and Left green -5 to 0, while Left blue keeps 30.
             EXPECT_EQ(h.stop(0), (Rgb{255, 0, 30}));
         }},
        {"NoStyle's 6 on line 24 keeps the amount", [](Lines& l) { l[22] = "0", l[23] = "6"; },
         [](MainWindow& f) { choose(child<QComboBox>(f, "amountBox"), 3); },
         [](WindowHarness& h) {
             // With style 0 the amount 6 is not taken: the box keeps the index 3 chosen before and
             // is disabled.
             EXPECT_EQ(child<QComboBox>(*h.form, "amountBox")->currentIndex(), 3);
             EXPECT_FALSE(child<QComboBox>(*h.form, "amountBox")->isEnabled());
         }},
        {"a size position out of range keeps the size", [](Lines& l) { l[4] = "7"; },
         [](MainWindow&) {},
         [](WindowHarness& h) {
             // Position 7 is outside the size box, so it keeps "6", the size it had before the
             // load.
             EXPECT_EQ(child<QComboBox>(*h.form, "sizeBox")->currentText(), "6");
         }},
        {"the fixed box keeps the text group", [](Lines& l) { l[3] = "Serif"; },
         [](MainWindow& f) {
             check(child<QCheckBox>(f, "keepTextCheck"), true);
             choose(child<QComboBox>(f, "fontBox"), 1);
             setBackground(f, makeColor(200, 0, 0));
         },
         [](WindowHarness& h) {
             // With keepTextCheck on, the text, font, size, bold and background stay as the window
             // had them, while the colours, pattern and shadow still come from the file.
             MainWindow& f = *h.form;
             EXPECT_EQ(child<TextField>(f, "textEdit")->text(), "Hello World Wide Web ! (^-^)/");
             EXPECT_EQ(child<QComboBox>(f, "fontBox")->currentIndex(), 1);
             EXPECT_EQ(child<QComboBox>(f, "sizeBox")->currentText(), "6");
             EXPECT_FALSE(child<QCheckBox>(f, "boldCheck")->isChecked());
             EXPECT_EQ(f.design().picture.background, makeColor(200, 0, 0));
             EXPECT_EQ(h.stop(0), (Rgb{10, 20, 30}));
             EXPECT_EQ(f.design().pattern, PatternKind::ThreeColorNeon);
             EXPECT_FALSE(child<QCheckBox>(f, "shadowCheck")->isChecked());
         }},
        {"a font name without an entry keeps the font list",
         [](Lines& l) { l[3] = "No Such Font Anywhere"; },
         [](MainWindow& f) { choose(child<QComboBox>(f, "fontBox"), 2); },
         [](WindowHarness& h) {
             EXPECT_EQ(child<QComboBox>(*h.form, "fontBox")->currentIndex(), 2);
         }},
        {"the no-font entry selects index 0", [](Lines&) {},
         [](MainWindow& f) { choose(child<QComboBox>(f, "fontBox"), 2); },
         [](WindowHarness& h) {
             // The unedited file's font line is the no-font entry, which maps to index 0 whatever
             // was chosen before.
             EXPECT_EQ(child<QComboBox>(*h.form, "fontBox")->currentIndex(), 0);
         }},
        {"Right follows Left after a load", [](Lines&) {},
         [](MainWindow& f) { check(child<QCheckBox>(f, "rightFollowsLeftCheck"), true); },
         [](WindowHarness& h) {
             // The follow box stays checked after the load, and Right is set again from Left's
             // loaded (10, 20, 30) instead of the file's (70, 80, 90).
             EXPECT_TRUE(child<QCheckBox>(*h.form, "rightFollowsLeftCheck")->isChecked());
             EXPECT_EQ(h.stop(0), (Rgb{10, 20, 30}));
             EXPECT_EQ(h.stop(2), (Rgb{10, 20, 30}));
         }},
        {"the other automatic modes are switched off", [](Lines&) {},
         [](MainWindow& f) { check(child<QCheckBox>(f, "rainbowCheck"), true); },
         [](WindowHarness& h) {
             // The load clears the rainbow box, so Center keeps the file's (40, 50, 60).
             EXPECT_FALSE(child<QCheckBox>(*h.form, "rainbowCheck")->isChecked());
             EXPECT_EQ(h.stop(1), (Rgb{40, 50, 60}));
         }},
    };
    // Each case gets its own harness and window so no state passes between cases; the folder is
    // made by hand before the file is written, and every load must draw exactly once and report no
    // error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHarness fresh;
        MainWindow& f = fresh.open();
        Lines lines = schemeLines();
        c.edit(lines);
        QDir().mkpath(QString::fromStdString(fresh.dataDir() + "tlcdata"));
        writeFile(fresh.dataDir() + "tlcdata/s.tlc", joined(lines));
        c.before(f);
        const int before = f.drawCount();
        nameScheme(f, "s");
        f.guarded([&f] { f.loadNamedScheme(); });
        EXPECT_TRUE(fresh.services.errors.empty());
        EXPECT_EQ(f.drawCount(), before + 1);
        c.check(fresh);
    }
}

TEST_F(MainWindowSchemes, GenericFontEntryIsSavedByItsBareName) {
    const int serif = child<QComboBox>(form(), "fontBox")->findText("@ Serif");
    // Greater than 0, so the entry exists and is not the no-font entry at index 0.
    ASSERT_GT(serif, 0);
    choose(child<QComboBox>(form(), "fontBox"), serif);
    save("generic");
    EXPECT_EQ(split(readFile(schemePath("generic")))[3], "Serif");
    // Only an installed family of that name (or its marked entry) is selected.
    int expected = child<QComboBox>(form(), "fontBox")->findText("Serif", Qt::MatchFixedString);
    if (expected < 0)
        expected = child<QComboBox>(form(), "fontBox")->findText("* Serif", Qt::MatchFixedString);
    choose(child<QComboBox>(form(), "fontBox"), 1);
    type("generic");
    EXPECT_EQ(child<QComboBox>(form(), "fontBox")->currentIndex(), expected < 0 ? 1 : expected);
}

TEST_F(MainWindowSchemes, TextBeyondTheCodePageRoundTripsThroughAUtf8File) {
    const std::string text = "¥100 Aé😀👍🏽";
    typeText(child<TextField>(form(), "textEdit"), QString::fromStdString(text));
    save("emoji");
    ASSERT_TRUE(h.services.errors.empty());
    // The text has characters outside CP932, so the file is written in UTF-8 and starts with the
    // three-byte UTF-8 byte order mark.
    EXPECT_EQ(readFile(schemePath("emoji")).substr(0, 3), "\xEF\xBB\xBF");
    typeText(child<TextField>(form(), "textEdit"), QString::fromStdString("other"));
    type("emoji");
    EXPECT_EQ(form().design().text, text);
    // Nine characters: ¥, 1, 0, 0, the space, A, é, 😀, and 👍🏽 with its skin-tone modifier counted
    // as one.
    EXPECT_EQ(form().charTable().count, 9);
}

TEST_F(MainWindowSchemes, MarkedFontEntryRoundTripsByItsBareName) {
    const int marked = child<QComboBox>(form(), "fontBox")->findText("* ", Qt::MatchStartsWith);
    if (marked < 0)
        GTEST_SKIP() << "no common font is installed";
    // mid(2) drops the two-character "* " mark; the file holds the name without it, and a load
    // selects the marked entry again.
    const QString name = child<QComboBox>(form(), "fontBox")->itemText(marked).mid(2);
    choose(child<QComboBox>(form(), "fontBox"), marked);
    save("marked");
    EXPECT_EQ(split(readFile(schemePath("marked")))[3], name.toStdString());
    choose(child<QComboBox>(form(), "fontBox"), 0);
    type("marked");
    EXPECT_EQ(child<QComboBox>(form(), "fontBox")->currentIndex(), marked);
}

TEST_F(MainWindowSchemes, TypedNamesLoadLetterByLetter) {
    Lines a = schemeLines(), ab = schemeLines();
    a[2] = "first";
    ab[2] = "second";
    writeScheme("a", a);
    writeScheme("ab", ab);
    writeScheme("a.b", schemeLines());
    // Files written straight into the folder are read in by refreshSchemeList; they come back in
    // box order "a", "a.b", "ab".
    form().refreshSchemeList();
    EXPECT_EQ(listed(), (QStringList{"a", "a.b", "ab"}));

    const int before = form().drawCount();
    type("a");
    EXPECT_EQ(child<TextField>(form(), "textEdit")->text(), "first");
    type("ab");
    EXPECT_EQ(child<TextField>(form(), "textEdit")->text(), "second");
    type("abc"); // no such scheme: nothing changes, nothing is drawn
    EXPECT_EQ(child<TextField>(form(), "textEdit")->text(), "second");
    // "a" and "ab" load and draw once each, while "abc" has no file and draws nothing, so the
    // count rises by 2; typing in the text field then draws a third time.
    EXPECT_EQ(form().drawCount(), before + 2);
    EXPECT_FALSE(form().redrawSuspended());
    typeText(child<TextField>(form(), "textEdit"), "typed");
    EXPECT_EQ(form().drawCount(), before + 3) << "the preview still follows changes";
}

TEST_F(MainWindowSchemes, NameWithADotIsSavedAndListedWhole) {
    // The dot does not end the name: the file is "a.b.tlc" and the list shows "a.b".
    save("a.b");
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(schemePath("a.b"))));
    EXPECT_EQ(listed(), QStringList{"a.b"});
    EXPECT_EQ(child<QComboBox>(form(), "schemeNameBox")->currentText(), "a.b");
}

TEST_F(MainWindowSchemes, SavingAgainReplacesTheFileAndAnEmptyNameSavesNothing) {
    save("x");
    setChannels(form(), {0, 0, 0, 0, 0, 0, 0, 0, 7});
    save("x");
    EXPECT_EQ(split(readFile(schemePath("x")))[19], "7");
    // An empty name writes no file and reports no error, leaving x.tlc alone in the folder.
    save("");
    EXPECT_TRUE(h.services.errors.empty());
    EXPECT_EQ(QDir(QString::fromStdString(schemeDir())).entryList(QDir::Files),
              QStringList{"x.tlc"});
}

TEST_F(MainWindowSchemes, ADamagedSchemeChangesNothingAndIsNamed) {
    struct Case {
        const char* name;
        std::function<void(Lines&)> edit;
        QString message;
    };
    // Each message quotes the 1-based line and its content; the first lists the accepted line
    // counts, and the last quotes only the first 20 characters of the bad line, then "...".
    const Case cases[] = {
        {"fewer than 20 lines", [](Lines& l) { l.resize(15); },
         "配色「s」は壊れています（15行は20, 24, 30, 31, 32, 33行のどれでもありません）"},
        {"a number that is no integer", [](Lines& l) { l[10] = "2x"; },
         "配色「s」は壊れています（11行目 '2x' は整数ではありません）"},
        {"a size that is no integer", [](Lines& l) { l[4] = ""; },
         "配色「s」は壊れています（5行目 '' は整数ではありません）"},
        {"another kind of text file", [](Lines& l) { l = {"root:x:0:0::/root:/bin/sh"}; },
         "配色「s」は壊れています（1行目 'root:x:0:0::/root:/b...' は [ ] "
         "で囲んだ見出しではありません）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHarness fresh;
        MainWindow& f = fresh.open();
        // autoCenterCheck is turned on so that its surviving the failed load, like the design, the
        // character table and the drawing, shows nothing was applied.
        check(child<QCheckBox>(f, "autoCenterCheck"), true);
        const Design before = f.design();
        const CharTable tableBefore = f.charTable();
        Lines lines = schemeLines();
        c.edit(lines);
        QDir().mkpath(QString::fromStdString(fresh.dataDir() + "tlcdata"));
        writeFile(fresh.dataDir() + "tlcdata/s.tlc", joined(lines));
        nameScheme(f, "s");
        f.guarded([&f] { f.loadNamedScheme(); });
        EXPECT_EQ(fresh.services.errors, std::vector<QString>{c.message});
        EXPECT_FALSE(f.redrawSuspended());
        EXPECT_EQ(f.design(), before);
        EXPECT_TRUE(child<QCheckBox>(f, "autoCenterCheck")->isChecked());
        EXPECT_EQ(f.charTable().count, tableBefore.count);
        EXPECT_EQ(f.charTable().chars[1], tableBefore.chars[1]);
        // The preview still follows the user's changes.
        const int drawn = f.drawCount();
        typeText(child<TextField>(f, "textEdit"), "after");
        EXPECT_EQ(f.drawCount(), drawn + 1);
    }
}

TEST_F(MainWindowSchemes, UnreadableSchemeFileIsReported) {
    writeScheme("locked", schemeLines());
    // chmod 0 removes every permission; root reads the file anyway, so the test skips there after
    // the chmod.
    ASSERT_EQ(::chmod(schemePath("locked").c_str(), 0), 0);
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    // Rainbow on before the failed load; still checked afterwards shows that nothing was applied.
    check(child<QCheckBox>(form(), "rainbowCheck"), true);
    type("locked");
    EXPECT_EQ(h.services.errors, (std::vector<QString>{QString::fromStdString(
                                     "ファイル " + schemePath("locked") +
                                     " は開けません: アクセスが許可されていません")}));
    EXPECT_TRUE(child<QCheckBox>(form(), "rainbowCheck")->isChecked()) << "nothing changes";
    EXPECT_FALSE(form().redrawSuspended());
}

TEST_F(MainWindowSchemes, FailedSaveReportsThePathAndKeepsTheOldFile) {
    const std::string name = "saved";
    // The old file's bytes, compared after the failed save.
    const std::string old = joined(schemeLines());
    writeScheme(name, schemeLines());
    nameScheme(form(), QString::fromStdString(name));
    {
        // The new file cannot grow past a few bytes, so the write fails half-way.
        FileSizeLimit limit(64);
        form().guarded([this] { form().saveScheme(); });
    }
    EXPECT_EQ(h.services.errors,
              (std::vector<QString>{QString::fromStdString(
                  "ファイル " + schemePath(name) + " を作成できません: ファイルが大きすぎます")}));
    EXPECT_EQ(readFile(schemePath(name)), old);
}

TEST_F(MainWindowSchemes, NamesThatLeaveTheSchemeFolderAreRefused) {
    // Files that the names would reach if they were used as paths.
    writeFile(h.dataDir() + "x.tlc", joined(schemeLines()));
    QDir().mkpath(QString::fromStdString(schemeDir() + "a"));
    writeFile(schemeDir() + "a/b.tlc", joined(schemeLines()));
    writeFile(schemeDir() + "..tlc", joined(schemeLines()));
    const char* names[] = {"../x", "a/b", "\\x", ".", ".."};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        h.services.errors.clear();
        // Saving reports the path with no reason; the load draws nothing and adds no second error,
        // and delete asks no question, since none of the five names has a scheme.
        save(name);
        EXPECT_EQ(h.services.errors, (std::vector<QString>{QString::fromStdString(
                                         "ファイル " + schemePath(name) + " を作成できません")}));

        const int before = form().drawCount();
        type(name);
        EXPECT_EQ(form().drawCount(), before) << "loads nothing";
        EXPECT_EQ(h.services.errors.size(), 1u);

        h.services.questions.clear();
        form().deleteScheme();
        EXPECT_TRUE(h.services.questions.empty()) << "no scheme of that name: nothing to ask";
    }
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(h.dataDir() + "x.tlc")));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(schemeDir() + "a/b.tlc")));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(schemeDir() + "..tlc")));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(schemeDir() + "\\x.tlc")));
    // The text is still the default, so no planted file was loaded.
    EXPECT_EQ(child<TextField>(form(), "textEdit")->text(), "Hello World Wide Web ! (^-^)/");
}

TEST_F(MainWindowSchemes, DeleteAsksFirstAndDeletesOnlyOnYesAndNoQuestionWithoutAScheme) {
    writeScheme("old", schemeLines());
    form().refreshSchemeList();
    nameScheme(form(), "old");

    // Answered no, the file stays; answered yes, it is gone, the list is empty and the name stays
    // in the box; then the gone name and an empty name are refused without a question, each with a
    // beep, and the status names the empty one.
    h.services.yesAnswer = false;
    form().deleteScheme();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(schemePath("old"))));

    h.services.yesAnswer = true;
    form().deleteScheme();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(schemePath("old"))));
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(child<QComboBox>(form(), "schemeNameBox")->currentText(), "old")
        << "the name stays in the box";

    form().deleteScheme(); // gone: said without a question
    nameScheme(form(), "");
    form().deleteScheme();
    EXPECT_EQ(h.services.questions, (std::vector<QString>{"確認|配色「old」を削除しますか？",
                                                          "確認|配色「old」を削除しますか？"}));
    EXPECT_EQ(child<QLabel>(form(), "statusLine")->text(), "配色「」はありません");
    EXPECT_EQ(h.services.beeps, 2) << "each refusal sounds beside its message";
}

TEST_F(MainWindowSchemes, LongOrInvalidTextLineLoadsSafely) {
    struct Case {
        const char* name;
        std::string line3;
        std::string expectedText; // the text the field ends with
    };
    // 300 "あ" are 900 bytes in UTF-8 and 600 in CP932, two bytes each.
    std::string kana;
    for (int i = 0; i < 300; ++i)
        kana += std::string("あ");
    // The line is cut to at most 255 CP932 bytes on a character boundary: 127 kana are 254 bytes,
    // where a 128th would make 256; with a leading "x", 1 + 127×2 is exactly 255. The expected
    // texts are UTF-8, hence 127×3 bytes.
    const Case cases[] = {
        {"600 bytes are cut on a character boundary", kana, kana.substr(0, 127 * 3)},
        {"an odd start cuts at exactly 255", "x" + kana, "x" + kana.substr(0, 127 * 3)},
        {"bytes that are not CP932 are dropped",
         "ab\xFF"
         "c\xA0"
         "d",
         "abcd"},
    };
    // A fresh window per case; after the load the field must still edit normally: "ab", the cursor
    // at 2 and an inserted "c" give "abc".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHarness fresh;
        MainWindow& f = fresh.open();
        Lines lines = schemeLines();
        lines[2] = c.line3;
        QDir().mkpath(QString::fromStdString(fresh.dataDir() + "tlcdata"));
        writeFile(fresh.dataDir() + "tlcdata/s.tlc", joined(lines));
        nameScheme(f, "s");
        f.guarded([&f] { f.loadNamedScheme(); });
        EXPECT_TRUE(fresh.services.errors.empty());
        EXPECT_EQ(child<TextField>(f, "textEdit")->utf8Text(), c.expectedText);
        EXPECT_LE(f.charTable().count, CharTable::Capacity);
        EXPECT_EQ(f.design().text, c.expectedText) << "the field holds the text the outputs use";
        // The field still takes typing.
        typeText(child<TextField>(f, "textEdit"), QString::fromStdString("ab"));
        child<TextField>(f, "textEdit")->setCursorPosition(2);
        child<TextField>(f, "textEdit")->insert("c");
        EXPECT_EQ(child<TextField>(f, "textEdit")->text(), "abc");
    }
}

} // namespace
} // namespace tintlace::testing

namespace tintlace::testing {
namespace {

TEST_F(MainWindowSchemes, NameNearTheFileNameLimitIsSaved) {
    const std::string name(240, 'n'); // with ".tlc", 244 of the 255 bytes a file name may have
    nameScheme(form(), QString::fromStdString(name));
    form().guarded([this] { form().saveScheme(); });
    EXPECT_TRUE(h.services.errors.empty());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(schemePath(name))));
}

// The last character is outside CP932, so the file name keeps the UTF-8 bytes and the save still
// succeeds.
TEST_F(MainWindowSchemes, NameBeyondCodePage932IsAUtf8FileName) {
    const std::string name = "emoji\xF0\x9F\x98\x80";
    nameScheme(form(), QString::fromStdString(name));
    form().guarded([this] { form().saveScheme(); });
    EXPECT_TRUE(h.services.errors.empty());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(schemePath(name))));
}

TEST_F(MainWindowSchemes, NamePastTheFileNameLimitIsReportedNotSaved) {
    const std::string name(252, 'n'); // with ".tlc", 256 bytes
    nameScheme(form(), QString::fromStdString(name));
    form().guarded([this] { form().saveScheme(); });
    ASSERT_EQ(h.services.errors.size(), 1u);
    EXPECT_TRUE(h.services.errors[0].endsWith("を作成できません"));
}

} // namespace
} // namespace tintlace::testing
