/*
 * Fits a horizontal scroll bar to one colour channel, 0..255. Each key is mapped to the scroll
 * bar's own slider action, so a key moves the value just as a click on the bar would and emits
 * actionTriggered. Painting draws the style's focus frame over the bar.
 */
#include "gui/ChannelSlider.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace tintlace {

ChannelSlider::ChannelSlider(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setRange(0, 255);
    setSingleStep(1);
    setPageStep(16);
    setFocusPolicy(Qt::StrongFocus);
}

void ChannelSlider::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        triggerAction(SliderToMinimum);
        break;
    case Qt::Key_End:
        triggerAction(SliderToMaximum);
        break;
    default:
        // Other keys go to the scroll bar, which accepts or ignores them itself.
        QScrollBar::keyPressEvent(event);
        return;
    }
    // Accepted, so the key does not also reach the parent widget.
    event->accept();
}

void ChannelSlider::paintEvent(QPaintEvent* event) {
    // The frame is drawn after the bar, so that it lies on top of it.
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this); // carries whether the focus came from the keyboard
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace tintlace
