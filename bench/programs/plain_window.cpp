// The baseline of the start-up benchmark: a Qt Widgets program with as many controls as
// TINTLACE's window, of the same kinds and at the same places, written plainly: Qt's default
// font and style, captions set directly, the installed font families listed in the font box,
// standard icons on the play button, no translation, settings or preview. It runs until it is
// ended.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>
#include <QWidgetAction>

namespace {

// Sets the position and size in the parent's coordinates and hands back the same pointer with its
// own type, so callers can go on calling that type's members. No layout is used, so every control
// keeps these numbers.
template <class Widget> Widget* place(Widget* widget, int x, int y, int w, int h) {
    widget->setGeometry(x, y, w, h);
    return widget;
}

// Labels are one line of fixed height 16.
QLabel* label(QWidget* parent, const QString& text, int x, int y, int w) {
    return place(new QLabel(text, parent), x, y, w, 16);
}

QCheckBox* check(QWidget* parent, const QString& text, int x, int y, int w) {
    return place(new QCheckBox(text, parent), x, y, w, 18);
}

QPushButton* button(QWidget* parent, const QString& text, int x, int y, int w, int h) {
    return place(new QPushButton(text, parent), x, y, w, h);
}

// Tool buttons are square with side `side`; they carry a tooltip but no icon or action.
QToolButton* tool(QWidget* parent, const QString& tip, int x, int y, int side) {
    auto* b = place(new QToolButton(parent), x, y, side, side);
    b->setToolTip(tip);
    return b;
}

// Combo boxes are 22 high; an empty list gives a box with no items.
QComboBox* combo(QWidget* parent, const QStringList& items, int x, int y, int w) {
    auto* box = place(new QComboBox(parent), x, y, w, 22);
    box->addItems(items);
    return box;
}

} // namespace

// Every control is a child of `window` or of a tab page, so Qt's parent ownership deletes them all
// with `window` at the end of `main`.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("TINTLACE"));
    // Tall enough for the lowest control: the empty label at y 409 with height 16 ends at 425,
    // inside 428.
    window.resize(489, 428);

    auto* title = place(new QLabel(QStringLiteral("TINTLACE"), &window), 0, 0, 489, 36);
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tool(&window, QStringLiteral("現在の配色を保存します"), 6, 6, 24);
    tool(&window, QStringLiteral("現在の配色を削除します"), 32, 6, 24);
    // Editable with no items, so the box shows only the edit text.
    QComboBox* schemes = combo(&window, {}, 60, 7, 150);
    schemes->setEditable(true);
    schemes->setEditText(QStringLiteral("新規配色"));
    tool(&window, QStringLiteral("詳細情報の表示"), 438, 8, 20);
    tool(&window, QStringLiteral("ヘルプの表示"), 460, 8, 20);

    label(&window, QStringLiteral("表示する文字列："), 8, 42, 412);
    place(new QLineEdit(QStringLiteral("TINTLACE"), &window), 8, 58, 412, 22);
    check(&window, QStringLiteral("固定"), 428, 60, 53);
    label(&window, QStringLiteral("フォント設定："), 8, 86, 196);
    // Asks the font database for every installed family while building the window, so that lookup
    // falls within the time before the first frame.
    combo(&window, QFontDatabase::families(), 8, 102, 196);
    combo(&window, {"1", "2", "3", "4", "5", "6", "7"}, 210, 102, 44);
    check(&window, QStringLiteral("太字"), 262, 105, 50);
    check(&window, QStringLiteral("斜体"), 312, 105, 62);
    button(&window, QStringLiteral("背景色設定"), 374, 101, 107, 24);

    label(&window, QStringLiteral("パターン："), 8, 136, 56);
    // Buttons 26 wide at steps of 27 leave a 1-pixel gap: x 64, 91, 118, 145, the last ending at
    // 171, before the label at 182.
    for (int i = 0; i < 4; ++i)
        tool(&window, QStringLiteral("パターン"), 64 + i * 27, 130, 26)->setCheckable(true);
    label(&window, QStringLiteral("スタイル："), 182, 136, 54);
    // Six buttons at x 236 to 371; the last ends at 397, clear of the combo box at 437.
    for (int i = 0; i < 6; ++i)
        tool(&window, QStringLiteral("スタイル"), 236 + i * 27, 130, 26)->setCheckable(true);
    combo(&window, {"1", "2", "3", "4", "5", "6"}, 437, 132, 44);

    // The label sits 1 pixel inside the frame (472 x 57 in a 475 x 59 frame), and the plain
    // widget, made later on the window at 8,162, covers the same area and is stacked above both.
    auto* preview = place(new QFrame(&window), 7, 161, 475, 59);
    preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    place(new QLabel(preview), 1, 1, 472, 57);
    place(new QWidget(&window), 8, 162, 473, 57);

    // Three columns 122 apart, at x 8, 130 and 252, each 116 wide; each holds three sliders at y
    // 256, 274 and 292, with a value label 83 pixels to the right.
    for (int stop = 0; stop < 3; ++stop) {
        const int x = 8 + stop * 122;
        auto* name = place(new QLabel(QStringLiteral("Left"), &window), x, 226, 116, 26);
        name->setFrameStyle(QFrame::Panel | QFrame::Raised);
        for (int channel = 0; channel < 3; ++channel) {
            const int y = 256 + channel * 18;
            auto* slider = place(new QSlider(Qt::Horizontal, &window), x, y, 80, 16);
            slider->setRange(0, 255);
            place(new QLabel(QStringLiteral("000"), &window), x + 83, y, 33, 16);
        }
    }
    button(&window, QStringLiteral("Exchange"), 376, 226, 105, 26);
    label(&window, QStringLiteral("補間："), 376, 262, 105);
    combo(&window, {"sRGB", "OKLab", "OKLCH"}, 376, 278, 105);
    check(&window, QStringLiteral("Center は自動で中間色"), 8, 312, 158);
    check(&window, QStringLiteral("Center＆Right 自動生成"), 166, 312, 160);
    check(&window, QStringLiteral("Rightは自動でLeftと同色"), 326, 312, 155);

    // The pages are made without a parent; addTab makes them children of the tab widget, which
    // then owns them.
    auto* tabs = place(new QTabWidget(&window), 4, 334, 481, 74);
    auto* html = new QWidget;
    check(html, QStringLiteral("一文字毎に改行"), 6, 4, 106);
    check(html, QStringLiteral("最後に改行タグ"), 112, 4, 106);
    check(html, QStringLiteral("タグは小文字"), 218, 4, 100);
    check(html, QStringLiteral("注釈を入れる"), 6, 24, 106);
    check(html, QStringLiteral("「”」を使わない"), 112, 24, 206);
    button(html, QStringLiteral("クリップボードにコピー"), 318, 6, 154, 36);
    tabs->addTab(html, QStringLiteral("ＨＴＭＬタグ"));
    auto* css = new QWidget;
    check(css, QStringLiteral("pt（ポイント）で指定"), 6, 4, 312);
    label(css, QStringLiteral("※その他のタグ設定はｈｔｍｌと同じ条件になります"), 6, 26, 312);
    button(css, QStringLiteral("クリップボードにコピー"), 318, 6, 154, 36);
    tabs->addTab(css, QStringLiteral("スタイルシート"));
    auto* graphic = new QWidget;
    check(graphic, QStringLiteral("影を落とす"), 6, 4, 86);
    place(new QLabel(graphic), 92, 4, 22, 16);
    button(graphic, QStringLiteral("色設定"), 118, 2, 54, 20);
    check(graphic, QStringLiteral("縁飾り"), 6, 24, 86);
    place(new QLabel(graphic), 92, 24, 22, 16);
    button(graphic, QStringLiteral("色指定"), 118, 22, 54, 20);
    place(new QLabel(graphic), 178, 24, 22, 16);
    button(graphic, QStringLiteral("色指定"), 204, 22, 54, 20);
    combo(graphic, {"1x", "2x", "3x"}, 176, 1, 46);
    check(graphic, QStringLiteral("透過"), 228, 4, 52);
    combo(graphic, {"PNG", "BMP", "SVG"}, 284, 1, 62);
    // With MenuButtonPopup a click on the button toggles it, and only its arrow opens the menu.
    auto* play = place(new QToolButton(graphic), 349, 1, 32, 22);
    play->setCheckable(true);
    play->setIcon(window.style()->standardIcon(QStyle::SP_MediaPlay));
    play->setPopupMode(QToolButton::MenuButtonPopup);
    // addRow takes the parentless spin boxes into `settings`, and the QWidgetAction below shows
    // that form inside the menu.
    auto* settings = new QWidget;
    auto* form = new QFormLayout(settings);
    form->addRow(QStringLiteral("コマ数"), new QSpinBox);
    form->addRow(QStringLiteral("ミリ秒"), new QSpinBox);
    // Parented to the play button, the menu and its action are deleted with it.
    auto* menu = new QMenu(play);
    auto* holder = new QWidgetAction(menu);
    holder->setDefaultWidget(settings);
    menu->addAction(holder);
    play->setMenu(menu);
    button(graphic, QStringLiteral("名前を付けて保存…"), 262, 22, 118, 20);
    tool(graphic, QStringLiteral("保存"), 384, 4, 36);
    tool(graphic, QStringLiteral("コピー"), 428, 4, 36);
    tabs->addTab(graphic, QStringLiteral("グラフィック"));
    auto* other = new QWidget;
    label(other, QStringLiteral("形式："), 6, 8, 38);
    combo(other, {"Web HTML", "BBCode", "MiniMessage", "ANSI"}, 44, 4, 150);
    label(other, QString(), 6, 30, 300);
    button(other, QStringLiteral("クリップボードにコピー"), 318, 6, 154, 36);
    tabs->addTab(other, QStringLiteral("その他"));
    // An empty label along the bottom edge, 477 wide.
    label(&window, QString(), 6, 409, 477);

    // exec never returns on its own: the window stays up until the process is killed.
    window.show();
    return app.exec();
}
