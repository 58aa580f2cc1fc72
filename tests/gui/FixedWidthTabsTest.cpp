// The tab widget with tabs of one width: every tab as wide as asked, bold captions when asked,
// and as tall as Qt makes a tab with the same caption and font.
#include "gui/FixedWidthTabs.h"
#include "render/FontSetup.h"

#include <QTabBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace tintlace {
namespace {

TEST(FixedWidthTabs, TabsHaveOneWidthAndQtsOwnHeight) {
    const QStringList captions = {"ＨＴＭＬタグ", "スタイルシート", "グラフィック", "その他"};
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "plain");
        QWidget window;
        window.setFont(windowFont());
        FixedWidthTabs tabs(&window, 100, bold);
        QTabWidget plain(&window);
        QFont captionFont = window.font();
        captionFont.setBold(bold);
        plain.tabBar()->setFont(captionFont);
        for (const QString& caption : captions) {
            tabs.addTab(new QWidget, caption);
            plain.addTab(new QWidget, caption);
        }
        window.resize(600, 100);
        tabs.resize(481, 74);
        plain.resize(481, 74);
        EXPECT_EQ(tabs.tabBar()->font().bold(), bold);
        for (int i = 0; i < tabs.count(); ++i) {
            const QRect tab = tabs.tabBar()->tabRect(i);
            EXPECT_EQ(tab.width(), 100) << i;
            EXPECT_EQ(tab.left(), 100 * i) << i;
            EXPECT_EQ(tab.height(), plain.tabBar()->tabRect(i).height()) << i;
        }
    }
}

} // namespace
} // namespace tintlace
