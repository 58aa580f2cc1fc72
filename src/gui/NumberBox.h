#pragma once
// A spin box that says when the user chose a number: at each step of its arrows, keys or
// wheel, and when a typed number is entered. A value set from code announces nothing, so the
// window can show its state in the box without hearing it back.
#include <QSpinBox>

namespace tintlace {

class NumberBox : public QSpinBox {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);
    void stepBy(int steps) override;

signals:
    void chosen(int value);
};

} // namespace tintlace
