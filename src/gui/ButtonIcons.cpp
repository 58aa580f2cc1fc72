#include "gui/ButtonIcons.h"

#include <QPixmap>
#include <QResource>

namespace tintlace {

namespace {

QIcon buttonIcon(const char* name, int index) {
    const QImage picture = storedPicture(QStringLiteral(":/buttons/%1%2.argb").arg(name).arg(index),
                                         ButtonIconSize, ButtonIconSize);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

} // namespace

QImage storedPicture(const QString& resourcePath, int width, int height) {
    const QResource resource(resourcePath);
    const qint64 bytes = qint64(width) * height * 4;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != bytes)
        return {};
    // The pixels stay where they are, in the program's read-only data.
    return QImage(resource.data(), width, height, width * 4, QImage::Format_ARGB32_Premultiplied);
}

QIcon patternIcon(PatternKind kind) {
    return buttonIcon("pattern", static_cast<int>(kind));
}

QIcon styleIcon(StyleKind kind) {
    return buttonIcon("style", static_cast<int>(kind));
}

QIcon toolIcon(ToolIcon kind) {
    return buttonIcon("tool", static_cast<int>(kind));
}

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        const QImage picture =
            storedPicture(QStringLiteral(":/icons/%1.argb").arg(size), size, size);
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

} // namespace tintlace
