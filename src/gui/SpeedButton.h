#pragma once
// A flat tool button (an icon that looks raised only under the mouse) that also looks raised
// while it holds the keyboard focus. The style's own focus frame is faint on a flat button and
// vanishes on the navy band; the raised panel is the style's look for an active flat button,
// and it shows on any background.
#include <QToolButton>

namespace tintlace {

class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tintlace
