#pragma once
// A layout that places each widget where it stands at the parent's smallest size and lets the
// room the parent gains go to the widgets anchored to its right or bottom edge: a widget held
// at both left and right grows with the width, one held at the right alone moves with it. At
// the smallest size every widget keeps exactly its place, so the window looks as it was drawn.
#include <QLayout>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <memory>
#include <vector>

namespace tintlace {

// Which edges of the parent a widget keeps its distance to; left and top by default.
enum Anchor : unsigned {
    AnchorLeft = 1,
    AnchorTop = 2,
    AnchorRight = 4,
    AnchorBottom = 8,
    AnchorLeftTop = AnchorLeft | AnchorTop,
};

// Where a widget placed at `atMinimum` goes when the parent is `extra` larger than its smallest
// size. Along each axis: held at both edges it grows, held at the far edge alone it moves,
// otherwise it stays. `maxSize` caps the growth (the widget then stays at its near edge).
QRect anchoredRect(const QRect& atMinimum, unsigned anchors, const QSize& extra,
                   const QSize& maxSize = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

class AnchorLayout : public QLayout {
public:
    // `minimum` is the parent's smallest size, at which the widgets stand where they are added.
    AnchorLayout(QWidget* parent, const QSize& minimum);
    ~AnchorLayout() override;

    // Adds `widget` (a child of the layout's parent) at `atMinimum`.
    void add(QWidget* widget, const QRect& atMinimum, unsigned anchors = AnchorLeftTop);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        std::unique_ptr<QLayoutItem> item;
        QRect atMinimum;
        unsigned anchors;
    };
    QSize m_minimum;
    std::vector<Entry> m_entries;
};

} // namespace tintlace
