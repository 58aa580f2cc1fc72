// The baseline of the batch benchmark: a bare Qt GUI program that starts on the offscreen
// platform, lists the font families and prints one line, as a batch run must at least do.
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList families = QFontDatabase::families();
    std::printf("%lld families\n", static_cast<long long>(families.size()));
    return 0;
}
