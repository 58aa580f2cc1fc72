// Build-time helper: makes every picture the program shows, so that nothing is decoded or drawn
// for them at start-up.
//
//   tintlace_render_pictures ICON.svg OUTPUT_FOLDER SIZE...
//
// writes, into OUTPUT_FOLDER,
//   SIZE.png and SIZE.argb   the SVG icon at each size: the PNGs for the desktop, the pixels for
//                            the window icon;
//   buttons/patternN.argb, buttons/styleN.argb, buttons/toolN.argb
//                            the pictures of the window's buttons (N the kind's number);
//   buttons/playN.argb, buttons/pauseN.argb
//                            the play and pause signs that Qt's common style falls back on
//                            where the icon theme has none, N pixels square (ButtonIcons.h).
// A .argb file holds the pixels only: premultiplied ARGB32 in native byte order, row after row.
#include "gui/ButtonPictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* program, const QString& what) {
    std::fprintf(stderr, "%s: %s\n", program, qPrintable(what));
    std::exit(1);
}

bool writePixels(const QImage& picture, const QString& path) {
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qint64 rowBytes = qint64(pixels.width()) * 4;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int y = 0; y < pixels.height(); ++y)
        if (file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes) !=
            rowBytes)
            return false;
    return file.flush();
}

QImage renderIcon(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tintlace;
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTPUT_FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen"); // fonts for the lettered buttons, no display
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid())
        fail(argv[0], QStringLiteral("cannot read %1").arg(QString::fromLocal8Bit(argv[1])));
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString buttons = folder + QStringLiteral("/buttons");
    if (!QDir().mkpath(buttons))
        fail(argv[0], QStringLiteral("cannot create %1").arg(buttons));

    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "%s: bad size %s\n", argv[0], argv[i]);
            return 2;
        }
        const QImage icon = renderIcon(renderer, size);
        const QString png = QStringLiteral("%1/%2.png").arg(folder).arg(size);
        const QString pixels = QStringLiteral("%1/%2.argb").arg(folder).arg(size);
        if (!icon.save(png, "PNG"))
            fail(argv[0], QStringLiteral("cannot write %1").arg(png));
        if (!writePixels(icon, pixels))
            fail(argv[0], QStringLiteral("cannot write %1").arg(pixels));
    }

    const auto writeButton = [&](const QImage& picture, const char* name, int index) {
        const QString path =
            QStringLiteral("%1/%2%3.argb").arg(buttons, QLatin1String(name)).arg(index);
        if (!writePixels(picture, path))
            fail(argv[0], QStringLiteral("cannot write %1").arg(path));
    };
    for (int i = 0; i < PatternCount; ++i)
        writeButton(patternPicture(static_cast<PatternKind>(i)), "pattern", i);
    for (int i = 0; i < StyleCount; ++i)
        writeButton(stylePicture(static_cast<StyleKind>(i)), "style", i);
    for (int i = 0; i < ToolIconCount; ++i)
        writeButton(toolPicture(static_cast<ToolIcon>(i)), "tool", i);
    // Qt Widgets holds these among its resources; using one of its types keeps the library, and
    // so its resources, linked in.
    (void)QWidget::staticMetaObject.className();
    for (const char* sign : {"play", "pause"})
        for (const int size : MediaSignSizes) {
            const QString path =
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/media-%1-%2.png")
                    .arg(QLatin1String(sign))
                    .arg(size);
            const QImage picture(path);
            if (picture.size() != QSize(size, size))
                fail(argv[0], QStringLiteral("cannot read %1").arg(path));
            writeButton(picture, sign, size);
        }
    return 0;
}
