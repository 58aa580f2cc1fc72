#include "app/FixedWidthTabs.h"

#include <QTabBar>

namespace tintlace {

namespace {

class FixedWidthTabBar : public QTabBar {
public:
    FixedWidthTabBar(QWidget* parent, int tabWidth) : QTabBar(parent), m_tabWidth(tabWidth) {}

protected:
    QSize tabSizeHint(int index) const override {
        return {m_tabWidth, QTabBar::tabSizeHint(index).height()};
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
