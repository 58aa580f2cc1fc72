#pragma once
// A one-line label that shows as much of its text as fits, ending in "…" when it is cut, and
// then carries the whole text in its tool tip (after the tool tip it was given, if any).
#include <QLabel>

namespace tintlace {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent);
    // The tool tip shown whether or not the text is cut.
    void setBaseToolTip(const QString& toolTip);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_baseToolTip;
};

} // namespace tintlace
