/*
 * Turns raw pixel resources into icons: storedPicture wraps a resource's bytes as an image after
 * checking their size, and the icon functions build on it. The play/pause icon is wrapped in a
 * deferred engine that makes the real icon on first use and keeps it, holding the style only
 * through a guarded pointer.
 */
#include "gui/ButtonIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QResource>
#include <QStyle>

#include <functional>
#include <optional>

namespace tintlace {

namespace {

QIcon buttonIcon(const char* name, int index) {
    // For example, "pattern" with index 2 reads ":/buttons/pattern2.argb"; a missing resource
    // gives a null icon.
    const QImage picture = storedPicture(QStringLiteral(":/buttons/%1%2.argb").arg(name).arg(index),
                                         ButtonIconSize, ButtonIconSize);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

} // namespace

QImage storedPicture(const QString& resourcePath, int width, int height) {
    const QResource resource(resourcePath);
    // Four bytes per pixel, computed in 64 bits so that width times height cannot overflow int; a
    // 16 x 16 picture needs exactly 1024 bytes.
    const qint64 bytes = qint64(width) * height * 4;
    // A compressed resource's data would be compressed bytes rather than pixels, so it is refused
    // just like a wrong size.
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

namespace {

// An icon made by `make` the first time any of it is asked for.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Reports non-null without making the icon, so a check for null does not start the costly
    // look-up.
    bool isNull() override { return false; }
    // The copy carries the maker and, once it has been made, the icon.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    // Made once, on the first call from any of the methods above, and kept for every later call.
    const QIcon& icon() {
        if (!m_icon)
            m_icon = m_make();
        return *m_icon;
    }

    std::function<QIcon()> m_make;
    std::optional<QIcon> m_icon;
};

QIcon madePlayPauseIcon(const QStyle& style) {
    const QString play = QStringLiteral("media-playback-start");
    const QString pause = QStringLiteral("media-playback-pause");
    const bool commonStyle =
        style.name() == QLatin1String("fusion") || style.name() == QLatin1String("windows");
    const bool themed = QIcon::hasThemeIcon(play) || QIcon::hasThemeIcon(pause);
    QIcon icon;
    // Off holds the play sign and On the pause sign, so a checked button shows pause.
    if (commonStyle && !themed) {
        for (const int side : MediaSignSizes) {
            const QImage playSign =
                storedPicture(QStringLiteral(":/buttons/play%1.argb").arg(side), side, side);
            const QImage pauseSign =
                storedPicture(QStringLiteral(":/buttons/pause%1.argb").arg(side), side, side);
            icon.addPixmap(QPixmap::fromImage(playSign), QIcon::Normal, QIcon::Off);
            icon.addPixmap(QPixmap::fromImage(pauseSign), QIcon::Normal, QIcon::On);
        }
        return icon;
    }
    const QIcon playIcon = style.standardIcon(QStyle::SP_MediaPlay);
    const QIcon pauseIcon = style.standardIcon(QStyle::SP_MediaPause);
    // The style's standard icons are rendered at three sizes into one icon.
    for (const int side : {16, 24, 32}) {
        icon.addPixmap(playIcon.pixmap(side), QIcon::Normal, QIcon::Off);
        icon.addPixmap(pauseIcon.pixmap(side), QIcon::Normal, QIcon::On);
    }
    return icon;
}

} // namespace

QIcon playPauseIcon(const QStyle& style) {
    // QPointer turns null when the style is destroyed; an icon first used after that is empty
    // instead of reading a deleted style.
    const QPointer<const QStyle> from(&style);
    return QIcon(
        new DeferredIconEngine([from] { return from ? madePlayPauseIcon(*from) : QIcon(); }));
}

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        const QImage picture =
            storedPicture(QStringLiteral(":/icons/%1.argb").arg(size), size, size);
        // Sizes without a stored picture are left out rather than added as empty pixmaps.
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

} // namespace tintlace
