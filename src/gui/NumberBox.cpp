#include "gui/NumberBox.h"

namespace tintlace {

NumberBox::NumberBox(QWidget* parent) : QSpinBox(parent) {
    // A typed number counts once it is entered (Enter, or the focus leaving the box).
    setKeyboardTracking(false);
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] { emit chosen(value()); });
}

void NumberBox::stepBy(int steps) {
    QSpinBox::stepBy(steps);
    emit chosen(value());
}

} // namespace tintlace
