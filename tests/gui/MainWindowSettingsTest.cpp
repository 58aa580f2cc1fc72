// The settings file as the window reads it at the first showing and writes it at closing.
#include "WindowHarness.h"

#include "gui/AboutDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>

#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

namespace tintlace::testing {
namespace {

// The non-blank lines of a file, without their line ends.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Dropping a trailing '\r' lets a file written with CRLF line ends compare equal to one
        // written with LF. A line holding only "\r" becomes empty here and is then skipped by the
        // next test.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            result.push_back(line);
    }
    return result;
}

// Each test gets its own WindowHarness. iniPath() appends "tintlace.ini" to dataDir() without
// adding a separator.
class MainWindowSettings : public ::testing::Test {
protected:
    std::string iniPath() const { return h.dataDir() + "tintlace.ini"; }
    WindowHarness h;
};

// With no settings file present, the first showing draws once. Closing then writes nineteen lines:
// five section headers and fourteen keys, in exactly this order. No UseSVG key is written while
// the picture format stays PNG.
TEST_F(MainWindowSettings, FirstCloseWritesTheFourteenKeysInTheirOrder) {
    MainWindow& form = h.open();
    EXPECT_EQ(form.drawCount(), 1);
    form.saveSettingsOnClose();
    const std::vector<std::string> expected = {
        "[Position]",   "X=0",          "Y=0",         "[Option]",     "OnlyLeft=0",
        "AutoCenter=0", "AutoRight=0",  "Use16=1",     "ColorValue=0", "[TagOption]",
        "Return=0",     "ReturnLast=1", "Small=1",     "Comment=0",    "UseQuotation=0",
        "[SCCOption]",  "UsePoint=0",   "[GrpOption]", "UsePNG=1",
    };
    EXPECT_EQ(lines(readFile(iniPath())), expected);
}

TEST_F(MainWindowSettings, WithoutTheSettingsFileNothingIsReadOrWritten) {
    // The file uses CRLF line ends and is compared byte for byte at the end, not through lines().
    // That proves the file is neither rewritten nor even normalised when the window runs without
    // its settings file.
    writeFile(iniPath(), "[TagOption]\r\nComment=1\r\n");
    MainWindow& form = h.open(/*show=*/true, /*useSettingsFile=*/false);
    // Comment=1 in the file is ignored, and the later change to linePerCharCheck is not saved.
    EXPECT_FALSE(child<QCheckBox>(form, "commentCheck")->isChecked());
    check(child<QCheckBox>(form, "linePerCharCheck"), true);
    form.saveSettingsOnClose();
    EXPECT_EQ(readFile(iniPath()), "[TagOption]\r\nComment=1\r\n");
}

TEST_F(MainWindowSettings, FileValuesLoadAtTheFirstShowing) {
    // Each case gets a fresh harness with its own file, so neither the fixture's h nor an earlier
    // case can leave state behind.
    struct Case {
        const char* name;
        std::string file;
        std::function<void(WindowHarness&)> check;
    };
    const Case cases[] = {
        {"a position that is no integer counts as missing", "[Position]\nX=abc\nY=7\n",
         [](WindowHarness& h) { EXPECT_EQ(h.form->pos(), QPoint(0, 7)); }},
        {"a negative position is applied as read", "[Position]\nX=-120\nY=-40\n",
         [](WindowHarness& h) { EXPECT_EQ(h.form->pos(), QPoint(-120, -40)); }},
        {"a boolean of 2 is checked", "[TagOption]\nComment=2\nSmall=0\n",
         [](WindowHarness& h) {
             EXPECT_TRUE(child<QCheckBox>(*h.form, "commentCheck")->isChecked());
             // Small=0 clears lowerCaseTagsCheck, so Small is read as the lower-case-tags option.
             EXPECT_FALSE(child<QCheckBox>(*h.form, "lowerCaseTagsCheck")->isChecked());
         }},
        {"UseQuotation is the state of the no-quotes box", "[TagOption]\nUseQuotation=1\n",
         [](WindowHarness& h) {
             EXPECT_TRUE(child<QCheckBox>(*h.form, "noQuotesCheck")->isChecked());
         }},
        {"OnlyLeft then AutoCenter leaves AutoCenter", "[Option]\nOnlyLeft=1\nAutoCenter=1\n",
         [](WindowHarness& h) {
             // rainbowCheck, autoCenterCheck and rightFollowsLeftCheck are read from OnlyLeft,
             // AutoCenter and AutoRight. At most one of these boxes ends up checked.
             EXPECT_FALSE(child<QCheckBox>(*h.form, "rainbowCheck")->isChecked());
             EXPECT_TRUE(child<QCheckBox>(*h.form, "autoCenterCheck")->isChecked());
             EXPECT_FALSE(child<QCheckBox>(*h.form, "rightFollowsLeftCheck")->isChecked());
         }},
        {"all three automatic boxes leave AutoRight",
         "[Option]\nAutoRight=1\nAutoCenter=1\nOnlyLeft=1\n",
         [](WindowHarness& h) {
             // The keys here appear as AutoRight, AutoCenter, OnlyLeft, yet AutoRight still wins.
             // Together with the case above, this shows the keys are read in a fixed order
             // (OnlyLeft, AutoCenter, AutoRight), where a later set key overrides an earlier one,
             // whatever their order in the file.
             EXPECT_FALSE(child<QCheckBox>(*h.form, "rainbowCheck")->isChecked());
             EXPECT_FALSE(child<QCheckBox>(*h.form, "autoCenterCheck")->isChecked());
             EXPECT_TRUE(child<QCheckBox>(*h.form, "rightFollowsLeftCheck")->isChecked());
             // With AutoRight in effect, stop 2 equals stop 0 already at the first drawing, so the
             // mode is applied before drawing rather than by a later redraw.
             EXPECT_EQ(h.stop(2), h.stop(0)) << "the mode applies at the first drawing";
         }},
        {"display options in decimal with colour values", "[Option]\nUse16=0\nColorValue=1\n",
         [](WindowHarness& h) {
             // With Use16=0 the channel values show in decimal. With ColorValue=1 the stop panels
             // show colour codes.
             EXPECT_EQ(h.channelValueText(0), "255");
             EXPECT_EQ(h.channelValueText(2), "0");
             EXPECT_EQ(stopPanel(*h.form, 0)->text(), "#FFFF00");
             EXPECT_EQ(stopPanel(*h.form, 2)->text(), "#FF00FF");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHarness fresh;
        writeFile(fresh.dataDir() + "tintlace.ini", c.file);
        fresh.open();
        // Every fresh window draws exactly once, so loading the file never causes an extra redraw.
        EXPECT_EQ(fresh.form->drawCount(), 1);
        c.check(fresh);
    }
}

TEST_F(MainWindowSettings, ClosingWritesWhatTheNextStartRestores) {
    // The comment line and the foreign [Mine] section must survive in place. The existing
    // [TagOption] section is updated where it stands: Comment keeps its first position and is
    // rewritten from 2 to 1, while Return, ReturnLast, Small and UseQuotation are appended after
    // it. The sections not yet in the file follow at the end.
    writeFile(iniPath(), "; kept\n[Mine]\nfoo=bar\n[TagOption]\nComment=2\n");
    MainWindow& form = h.open();
    form.move(-200, -25);
    check(child<QCheckBox>(form, "rainbowCheck"), true);
    check(child<QCheckBox>(form, "linePerCharCheck"), true);
    check(child<QCheckBox>(form, "finalBreakCheck"), false);
    check(child<QCheckBox>(form, "usePointsCheck"), true);
    choosePictureFormat(form, "BMP");
    // The about dialog holds the display options: hexValuesCheck is saved as Use16 and
    // colorCodesCheck as ColorValue.
    check(child<QCheckBox>(form.aboutDialog(), "hexValuesCheck"), false);
    check(child<QCheckBox>(form.aboutDialog(), "colorCodesCheck"), true);
    form.saveSettingsOnClose();

    const std::vector<std::string> written = lines(readFile(iniPath()));
    const std::vector<std::string> expected = {
        "; kept",       "[Mine]",     "foo=bar",        "[TagOption]", "Comment=1", "Return=1",
        "ReturnLast=0", "Small=1",    "UseQuotation=0", "[Position]",  "X=-200",    "Y=-25",
        "[Option]",     "OnlyLeft=1", "AutoCenter=0",   "AutoRight=0", "Use16=0",   "ColorValue=1",
        "[SCCOption]",  "UsePoint=1", "[GrpOption]",    "UsePNG=0",
    };
    EXPECT_EQ(written, expected);

    // reopen() builds a window that reads the file just written, so each following check is a full
    // round trip.
    MainWindow& again = h.reopen();
    EXPECT_EQ(again.pos(), QPoint(-200, -25));
    EXPECT_TRUE(child<QCheckBox>(again, "rainbowCheck")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(again, "linePerCharCheck")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(again, "finalBreakCheck")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(again, "commentCheck")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(again, "usePointsCheck")->isChecked());
    EXPECT_EQ(child<QComboBox>(again, "pictureFormatBox")->currentText(), "BMP");
    EXPECT_FALSE(child<QCheckBox>(again.aboutDialog(), "hexValuesCheck")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(again.aboutDialog(), "colorCodesCheck")->isChecked());
}

TEST_F(MainWindowSettings, LaterPictureAndFormatOptionsJoinTheFileOnlyOnceChanged) {
    MainWindow& form = h.open();
    form.saveSettingsOnClose();
    const std::string classic = readFile(iniPath());
    // A file saved with all defaults must not mention Scale.
    EXPECT_EQ(classic.find("Scale"), std::string::npos) << "defaults add no keys";

    choosePictureFormat(form, "SVG");
    check(child<QCheckBox>(form, "transparentCheck"), true);
    choose(child<QComboBox>(form, "scaleBox"), 1);
    QComboBox* formats = child<QComboBox>(form, "formatBox");
    choose(formats, formats->findText("BBCode"));
    child<QToolButton>(form, "playButton")->click();
    enterNumber(child<QSpinBox>(form, "framesBox"), 12);
    MainWindow& again = h.reopen();
    // The values survive reopen() even though no explicit saveSettingsOnClose call comes before
    // it. The third AnimationOptions field is not set by this test.
    EXPECT_EQ(again.design().animation, (AnimationOptions{true, 12, 80}));
    EXPECT_TRUE(child<QToolButton>(again, "playButton")->isChecked());
    EXPECT_EQ(child<QSpinBox>(again, "framesBox")->value(), 12);
    EXPECT_EQ(again.design().picture.format, PictureFormat::Svg);
    EXPECT_TRUE(again.design().picture.transparent);
    // Scale index 1 in scaleBox reads back as a scale of 2.
    EXPECT_EQ(again.design().picture.scale, 2);
    EXPECT_EQ(child<QComboBox>(again, "formatBox")->currentText(), "BBCode");
}

TEST_F(MainWindowSettings, OnePictureFormatKeepsTheMeaningOfUsePngAndUseSvg) {
    auto keys = [&] {
        const std::vector<std::string> all = lines(readFile(iniPath()));
        std::vector<std::string> picked;
        for (const std::string& line : all)
            if (line.starts_with("UsePNG") || line.starts_with("UseSVG"))
                picked.push_back(line);
        return picked;
    };
    using Keys = std::vector<std::string>;
    MainWindow& form = h.open();
    EXPECT_EQ(child<QComboBox>(form, "pictureFormatBox")->currentText(), "PNG");
    choosePictureFormat(form, "BMP");
    form.saveSettingsOnClose();
    // Choosing BMP writes only UsePNG=0; UseSVG is not added while it is not needed.
    EXPECT_EQ(keys(), (Keys{"UsePNG=0"}));
    // SVG leaves UsePNG as the file holds it: the PNG-or-BMP choice of an older version.
    choosePictureFormat(h.reopen(), "SVG");
    h.form->saveSettingsOnClose();
    // Choosing SVG adds UseSVG=1 and leaves UsePNG at 0, as the file already held it.
    EXPECT_EQ(keys(), (Keys{"UsePNG=0", "UseSVG=1"}));
    MainWindow& again = h.reopen();
    EXPECT_EQ(child<QComboBox>(again, "pictureFormatBox")->currentText(), "SVG");
    // The save button's tooltip follows the restored picture format.
    EXPECT_TRUE(child<QToolButton>(again, "savePictureButton")->toolTip().startsWith("SVG形式"));
    choosePictureFormat(again, "PNG");
    again.saveSettingsOnClose();
    // Once UseSVG is in the file, choosing PNG keeps the key and writes UseSVG=0 along with
    // UsePNG=1.
    EXPECT_EQ(keys(), (Keys{"UsePNG=1", "UseSVG=0"}));

    // Files written before: the two keys read as one choice.
    const std::pair<const char*, const char*> files[] = {
        {"[GrpOption]\nUsePNG=0\n", "BMP"},
        {"[GrpOption]\nUsePNG=1\nUseSVG=1\n", "SVG"},
        {"[GrpOption]\nUsePNG=0\nUseSVG=1\n", "SVG"},
        {"", "PNG"},
    };
    // The cases show that UseSVG=1 wins whatever UsePNG says, and that an empty file means PNG.
    for (const auto& [ini, format] : files) {
        // Dropping the window first makes open() build a new one that reads the file just written.
        h.form.reset();
        writeFile(iniPath(), ini);
        EXPECT_EQ(child<QComboBox>(h.open(), "pictureFormatBox")->currentText(), format) << ini;
    }
}

TEST_F(MainWindowSettings, FailedWriteIsReportedThroughTheHandlerGuard) {
    // A folder in the file's place: it reads as no file and cannot be replaced by one.
    ASSERT_TRUE(QDir(h.dir.path()).mkpath("tintlace.ini/inside"));
    MainWindow& form = h.open();
    // guarded turns the failed write into exactly one message in h.services.errors, which names
    // the settings path.
    form.guarded([&form] { form.saveSettingsOnClose(); });
    EXPECT_EQ(h.services.errors,
              (std::vector<QString>{QString::fromStdString(iniPath()) + " に書き込めません"}));
    // The blocking folder and its contents are left untouched by the failed write.
    EXPECT_TRUE(QDir(QString::fromStdString(iniPath() + "/inside")).exists());
}

} // namespace
} // namespace tintlace::testing
