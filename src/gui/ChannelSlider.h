#pragma once
// The slider of one colour channel, 0..255. It takes the keyboard focus and moves with the
// keys: arrows by 1, Page Up and Page Down by 16, Home and End to the ends. A scroll bar shows
// no focus of its own, so the slider draws the style's focus frame around itself.
#include <QScrollBar>

namespace tintlace {

class ChannelSlider : public QScrollBar {
    Q_OBJECT
public:
    explicit ChannelSlider(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tintlace
