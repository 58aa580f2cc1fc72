/*
 * Shows a preview image drawn elsewhere, bringing it up to date through a callback before each
 * paint. When the text runs past the widget, the right edge fades into the window colour, and the
 * tool tip adds the whole picture's width. That width is asked for lazily and cached.
 */
#include "gui/PreviewImage.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace tintlace {

namespace {
// Width in logical pixels of the fade at the right edge.
constexpr int FadeWidth = 32;
} // namespace

PreviewImage::PreviewImage(QWidget* parent) : QWidget(parent) {
    // Tells Qt the widget paints all of its own area, so no background is drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewImage::setImage(const QImage* image) {
    m_image = image;
    update();
}

void PreviewImage::setBeforePaint(std::function<void()> beforePaint) {
    m_beforePaint = std::move(beforePaint);
}

void PreviewImage::setTextExtent(int textRight, std::function<int()> pictureWidth) {
    m_textRight = textRight;
    m_pictureWidthOf = std::move(pictureWidth);
    // Forgets the cached width, so the next cut tool tip asks the new function.
    m_pictureWidth = -1;
    updateToolTip();
}

void PreviewImage::setBaseToolTip(const QString& toolTip) {
    m_baseToolTip = toolTip;
    updateToolTip();
}

void PreviewImage::updateToolTip() {
    if (!isCut()) {
        setToolTip(m_baseToolTip);
        return;
    }
    // The width is asked for at most once per setTextExtent, and only while cut.
    if (m_pictureWidth < 0)
        m_pictureWidth = m_pictureWidthOf ? m_pictureWidthOf() : 0;
    setToolTip(m_baseToolTip + "\n" +
               tr("右端は表示しきれていません（画像の幅：%1ピクセル）").arg(m_pictureWidth));
}

void PreviewImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateToolTip();
}

void PreviewImage::paintEvent(QPaintEvent*) {
    // Brings the image up to date before it is drawn.
    if (m_beforePaint)
        m_beforePaint();
    QPainter painter(this);
    if (m_image)
        painter.drawImage(0, 0, *m_image);
    else
        painter.fillRect(rect(), Qt::white);
    if (isCut()) {
        // The text goes on past the edge: it fades into the window's colour there.
        const QRect fade(width() - FadeWidth, 0, FadeWidth, height());
        // The gradient runs from transparent at the fade's left to opaque at the widget's right
        // edge.
        QLinearGradient gradient(fade.topLeft(), fade.topRight());
        QColor edge = palette().color(QPalette::Window);
        edge.setAlpha(0);
        gradient.setColorAt(0, edge);
        edge.setAlpha(255);
        gradient.setColorAt(1, edge);
        painter.fillRect(fade, gradient);
    }
}

} // namespace tintlace
