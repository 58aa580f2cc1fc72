// The baseline of the start-up benchmark: a Qt Widgets program that shows one empty 489 x 410
// window, as TINTLACE shows its main window, and runs until it is ended.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(489, 410);
    window.show();
    return app.exec();
}
