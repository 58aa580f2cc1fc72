#include "gui/SpeedButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace tintlace {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Shown as under the mouse when the focus came by the keyboard, as the style shows focus
    // only then too.
    if (hasFocus() && (option.state & QStyle::State_KeyboardFocusChange))
        option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

} // namespace tintlace
