// A reference for the start-up benchmark: the empty 489 x 410 window with the least that shows
// text in the window's face, a caption, a one-line text field and a tab bar of two tabs. A text
// field and a tab bar measure their text before the window is mapped, so this program loads
// the face, and Qt its font list and its accessibility bridge, before mapping, as TINTLACE must.
#include "render/FontSetup.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tintlace::installFontSubstitutions();
    QApplication::setFont(tintlace::windowFont());
    QWidget window;
    window.resize(489, 410);
    QLabel caption(QStringLiteral("文字"), &window);
    caption.setGeometry(8, 8, 100, 20);
    QLineEdit field(QStringLiteral("文字"), &window);
    field.setGeometry(8, 36, 150, 22);
    QTabWidget tabs(&window);
    tabs.addTab(new QWidget, QStringLiteral("ファイル"));
    tabs.addTab(new QWidget, QStringLiteral("グラフィック"));
    tabs.setGeometry(8, 66, 473, 336);
    window.show();
    return app.exec();
}
