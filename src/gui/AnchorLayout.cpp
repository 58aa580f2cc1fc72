/*
 * Implements the anchor layout: anchoredRect works out each entry's place from its place at the
 * minimum size and its anchors, and setGeometry applies that to every entry whenever the parent is
 * resized. Entries own their layout items, and takeAt hands ownership back to the caller.
 */
#include "gui/AnchorLayout.h"

#include <QWidget>
#include <QWidgetItem>

#include <algorithm>

namespace tintlace {

namespace {

// One axis of anchoredRect: the start and the length.
std::pair<int, int> anchoredSpan(int start, int length, bool nearEdge, bool farEdge, int extra,
                                 int maxLength) {
    if (nearEdge && farEdge)
        return {start, std::max(length, std::min(length + extra, maxLength))};
    if (farEdge)
        return {start + extra, length};
    return {start, length};
}

} // namespace

QRect anchoredRect(const QRect& atMinimum, unsigned anchors, const QSize& extra,
                   const QSize& maxSize) {
    const auto [x, width] =
        anchoredSpan(atMinimum.x(), atMinimum.width(), (anchors & AnchorLeft) != 0,
                     (anchors & AnchorRight) != 0, std::max(0, extra.width()), maxSize.width());
    const auto [y, height] =
        anchoredSpan(atMinimum.y(), atMinimum.height(), (anchors & AnchorTop) != 0,
                     (anchors & AnchorBottom) != 0, std::max(0, extra.height()), maxSize.height());
    return {x, y, width, height};
}

AnchorLayout::AnchorLayout(QWidget* parent, const QSize& minimum)
    : QLayout(parent), m_minimum(minimum) {
    setContentsMargins(0, 0, 0, 0);
    // With SetMinimumSize the layout's minimum becomes the parent's minimum, so the parent cannot
    // be made smaller than `minimum`.
    setSizeConstraint(QLayout::SetMinimumSize);
}

AnchorLayout::~AnchorLayout() = default;

void AnchorLayout::add(QWidget* widget, const QRect& atMinimum, unsigned anchors) {
    addChildWidget(widget);
    // The widget is placed at once; invalidate then asks for a new layout pass that includes it.
    widget->setGeometry(atMinimum);
    m_entries.push_back({std::make_unique<QWidgetItem>(widget), atMinimum, anchors});
    invalidate();
}

void AnchorLayout::addItem(QLayoutItem* item) {
    // Items added without a place stand at the top-left corner at their own size hint.
    m_entries.push_back(
        {std::unique_ptr<QLayoutItem>(item), QRect(QPoint(0, 0), item->sizeHint()), AnchorLeftTop});
}

QLayoutItem* AnchorLayout::itemAt(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return m_entries[static_cast<std::size_t>(index)].item.get();
}

QLayoutItem* AnchorLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    const auto at = m_entries.begin() + index;
    // The caller takes ownership of the released item.
    QLayoutItem* item = at->item.release();
    m_entries.erase(at);
    return item;
}

int AnchorLayout::count() const {
    return static_cast<int>(m_entries.size());
}

QSize AnchorLayout::sizeHint() const {
    return m_minimum;
}

QSize AnchorLayout::minimumSize() const {
    return m_minimum;
}

void AnchorLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QSize extra = rect.size() - m_minimum;
    // Widgets are placed directly: a layout item would bound each one by its size hint.
    for (const Entry& entry : m_entries) {
        QWidget* widget = entry.item->widget();
        const QSize maxSize = widget ? widget->maximumSize() : entry.item->maximumSize();
        const QRect place =
            anchoredRect(entry.atMinimum, entry.anchors, extra, maxSize).translated(rect.topLeft());
        if (widget)
            widget->setGeometry(place);
        else
            entry.item->setGeometry(place);
    }
}

} // namespace tintlace
