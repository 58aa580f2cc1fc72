// The window that grows, schemes of any name and the folder followed, and pictures saved where
// the user chooses.
#include "WindowHarness.h"

#include "design/DesignEdits.h"
#include "gui/AnchorLayout.h"
#include "render/PictureRender.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

namespace tintlace::testing {
namespace {

QString statusOf(QWidget& form) {
    return child<QLabel>(form, "statusLine")->text();
}

TEST(AnchorLayout, WidgetsGrowOrMoveWithTheEdgesTheyHold) {
    const QRect at(10, 20, 100, 30);
    const QSize extra(50, 40);
    struct Case {
        const char* name;
        unsigned anchors;
        QRect placed;
    };
    const Case cases[] = {
        {"left and top: stays", AnchorLeftTop, at},
        {"left and right: grows", AnchorLeft | AnchorTop | AnchorRight, {10, 20, 150, 30}},
        {"right alone: moves", AnchorTop | AnchorRight, {60, 20, 100, 30}},
        {"all four: grows both ways",
         AnchorLeftTop | AnchorRight | AnchorBottom,
         {10, 20, 150, 70}},
        {"left, right, bottom", AnchorLeft | AnchorRight | AnchorBottom, {10, 60, 150, 30}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(anchoredRect(at, c.anchors, extra), c.placed) << c.name;
    EXPECT_EQ(anchoredRect(at, AnchorLeft | AnchorRight, extra, QSize(120, 100)).width(), 120)
        << "growth stops at the widget's largest size";
    EXPECT_EQ(anchoredRect(at, AnchorTop | AnchorRight, QSize(-5, -5)), at)
        << "never smaller than drawn";
}

TEST(MainWindowFit, GrowsFromTheDrawnSizeAndKeepsItsSize) {
    WindowHarness h;
    MainWindow& form = h.open();
    EXPECT_EQ(form.minimumSize(), QSize(489, 428));
    QWidget* preview = child<QWidget>(form, "previewFrame");
    QWidget* status = child<QWidget>(form, "statusLine");
    const QRect drawnPreview = preview->geometry();
    EXPECT_EQ(drawnPreview, QRect(8, 162, 473, 57)) << "at its smallest, the window is as drawn";

    // A text too long for the preview: it says so in its tool tip until the window is wide.
    editDesign(form, [](Design& d) { d.text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghij"; });
    QWidget* view = child<QWidget>(form, "previewView");
    form.previewImage();
    EXPECT_TRUE(view->toolTip().contains("ピクセル")) << view->toolTip().toStdString();

    form.show();
    form.resize(1000, 500);
    QApplication::sendPostedEvents();
    EXPECT_GT(preview->width(), drawnPreview.width());
    EXPECT_LE(preview->width(), 802) << "no wider than the preview image";
    EXPECT_EQ(status->width(), 477 + 1000 - 489);
    EXPECT_EQ(status->geometry().bottom(), 409 + 18 - 1 + 500 - 428);
    EXPECT_EQ(child<QWidget>(form, "helpButton")->x(), 460 + 1000 - 489);
    // A text past the preview image's edge: still said, with the width of the whole picture.
    editDesign(form, [](Design& d) { d.text = std::string(100, 'W'); });
    form.previewImage();
    EXPECT_TRUE(view->toolTip().contains(QString::number(pictureWidth(form.design()))))
        << view->toolTip().toStdString();

    form.move(40, 30);
    const QPoint corner = form.geometry().topLeft();
    MainWindow& again = h.reopen();
    EXPECT_EQ(again.size(), QSize(1000, 500));
    EXPECT_EQ(again.pos(), corner);
}

TEST(MainWindowFit, SchemeOfAnyNameIsSavedLoadedAndDeletedWithWordsInTheStatusLine) {
    WindowHarness h;
    MainWindow& form = h.open();
    QComboBox* names = child<QComboBox>(form, "schemeNameBox");
    nameScheme(form, "Café ☕");
    editDesign(form, [](Design& d) { d = withStopColor(d, Stop::Left, makeColor(9, 8, 7)); });
    form.guarded([&] { form.saveScheme(); });
    ASSERT_TRUE(h.services.errors.empty()) << h.services.errors.front().toStdString();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(h.folders().schemeDir) + "Café ☕.tlc"));
    EXPECT_EQ(statusOf(form), "配色「Café ☕」を保存しました");
    EXPECT_NE(names->findText("Café ☕"), -1);

    editDesign(form, [](Design& d) { d = withStopColor(d, Stop::Left, makeColor(0, 0, 0)); });
    nameScheme(form, "Café ☕");
    form.guarded([&] { form.loadNamedScheme(); });
    EXPECT_EQ(stopColor(form.design().stops, Stop::Left), makeColor(9, 8, 7));
    EXPECT_EQ(statusOf(form), "配色「Café ☕」を読み込みました");

    form.guarded([&] { form.deleteScheme(); });
    EXPECT_EQ(h.services.questions.size(), 1u);
    EXPECT_EQ(statusOf(form), "配色「Café ☕」を削除しました");
    EXPECT_EQ(names->findText("Café ☕"), -1);

    // A name with no scheme: said at once, without a question.
    form.guarded([&] { form.deleteScheme(); });
    EXPECT_EQ(h.services.questions.size(), 1u);
    EXPECT_EQ(statusOf(form), "配色「Café ☕」はありません");
    EXPECT_TRUE(h.services.errors.empty());
}

TEST(MainWindowFit, SchemeListFollowsTheFolder) {
    WindowHarness h;
    MainWindow& form = h.open();
    QComboBox* names = child<QComboBox>(form, "schemeNameBox");
    const QString folder = QString::fromStdString(h.folders().schemeDir);

    // The folder does not exist yet: made elsewhere, then a scheme put in it.
    ASSERT_FALSE(QFileInfo::exists(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile((folder + "外から.tlc").toStdString(), "x\r\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return names->findText("外から") >= 0; }, 5000));
    QFile::remove(folder + "外から.tlc");
    EXPECT_TRUE(QTest::qWaitFor([&] { return names->findText("外から") < 0; }, 5000));
    EXPECT_EQ(names->currentText(), "新規配色") << "the typed name stays";
}

TEST(MainWindowFit, SaveAsWritesWhereAndHowTheDialogSays) {
    WindowHarness h;
    QTemporaryDir desktop, chosen;
    h.services.desktop = desktop.path().toStdString() + "/";
    MainWindow& form = h.open();

    // The dialog opens in the desktop folder with the name from the text and the format set.
    const std::string path = chosen.path().toStdString() + "/sign";
    h.services.pictureFileReply = PictureFileChoice{path, PictureFormat::Bmp};
    form.guarded([&] { form.savePictureAs(); });
    ASSERT_EQ(h.services.pictureDialogs.size(), 1u);
    EXPECT_EQ(h.services.pictureDialogs[0].path, h.services.desktop + "hello.png");
    EXPECT_EQ(h.services.pictureDialogs[0].format, PictureFormat::Png);
    const std::string bmp = readFile(path + ".bmp");
    EXPECT_TRUE(bmp.starts_with("BM")) << "the type chosen decides the format";
    EXPECT_TRUE(statusOf(form).contains("sign.bmp"));

    // The next dialog opens in that folder; an extension typed decides over the type.
    h.services.pictureFileReply = PictureFileChoice{path + ".svg", PictureFormat::Png};
    form.guarded([&] { form.savePictureAs(); });
    EXPECT_EQ(h.services.pictureDialogs[1].path, chosen.path().toStdString() + "/hello.png");
    EXPECT_TRUE(readFile(path + ".svg").starts_with("<?xml") ||
                readFile(path + ".svg").starts_with("<svg"));

    // Cancelled: nothing written.
    h.services.pictureFileReply.reset();
    form.guarded([&] { form.savePictureAs(); });
    EXPECT_EQ(QDir(chosen.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(h.services.errors.empty());

    // The folder outlives the window; once it is gone, the dialog opens on the desktop again.
    MainWindow& again = h.reopen();
    again.guarded([&] { again.savePictureAs(); });
    EXPECT_EQ(h.services.pictureDialogs[3].path, chosen.path().toStdString() + "/hello.png");
    ASSERT_TRUE(chosen.remove());
    again.guarded([&] { again.savePictureAs(); });
    EXPECT_EQ(h.services.pictureDialogs[4].path, h.services.desktop + "hello.png");
}

} // namespace
} // namespace tintlace::testing
