#include "gui/PreviewImage.h"

#include <QImage>
#include <QPainter>

namespace tintlace {

PreviewImage::PreviewImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewImage::setImage(const QImage* image) {
    m_image = image;
    update();
}

void PreviewImage::setBeforePaint(std::function<void()> beforePaint) {
    m_beforePaint = std::move(beforePaint);
}

void PreviewImage::paintEvent(QPaintEvent*) {
    if (m_beforePaint)
        m_beforePaint();
    QPainter painter(this);
    if (m_image)
        painter.drawImage(0, 0, *m_image);
    else
        painter.fillRect(rect(), Qt::white);
}

} // namespace tintlace
