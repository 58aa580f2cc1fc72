#include "gui/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

namespace tintlace {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {}

void ElidedLabel::setBaseToolTip(const QString& toolTip) {
    m_baseToolTip = toolTip;
    setToolTip(toolTip);
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    // Every change of the text or the width repaints the label: the tool tip follows here.
    const bool elided = shown != text();
    setToolTip(!elided                   ? m_baseToolTip
               : m_baseToolTip.isEmpty() ? text()
                                         : m_baseToolTip + "\n" + text());
    style()->drawItemText(&painter, area, alignment(), palette(), isEnabled(), shown,
                          foregroundRole());
}

} // namespace tintlace
