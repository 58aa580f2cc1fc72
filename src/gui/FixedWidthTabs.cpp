#include "gui/FixedWidthTabs.h"

#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>

#include <algorithm>

namespace tintlace {

namespace {

class FixedWidthTabBar : public QTabBar {
public:
    FixedWidthTabBar(QWidget* parent, int tabWidth) : QTabBar(parent), m_tabWidth(tabWidth) {}

protected:
    // The height as QTabBar reckons it for a tab with a caption and no icon, without laying out
    // the caption to measure a width that is not used: the bar asks for every tab's size
    // whenever a tab is added.
    QSize tabSizeHint(int index) const override {
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = shape();
        option.text = tabText(index);
        const int height = fontMetrics().height() +
                           style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
        // A caption wider than the tab (one with a mnemonic) widens its own tab alone.
        const int width = std::max(
            m_tabWidth, fontMetrics().horizontalAdvance(QString(option.text).remove('&')) +
                            style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this));
        return {width, style()
                           ->sizeFromContents(QStyle::CT_TabBarTab, &option, {width, height}, this)
                           .height()};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

private:
    int m_tabWidth;
};

} // namespace

FixedWidthTabs::FixedWidthTabs(QWidget* parent, int tabWidth, bool boldCaptions)
    : QTabWidget(parent) {
    auto* bar = new FixedWidthTabBar(this, tabWidth); // owned by the tab widget
    if (boldCaptions) {
        QFont bold; // only the weight set: family and size still come from the window
        bold.setBold(true);
        bar->setFont(bold);
    }
    setTabBar(bar);
}

} // namespace tintlace
