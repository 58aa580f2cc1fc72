/*
 * Checks placeOnScreens, which takes a saved window rectangle and the screens' rectangles and
 * returns the window's top-left corner. A window mostly on the screens keeps its place; any other
 * is moved just far enough to lie wholly on one screen.
 */
#include "gui/WindowPlacement.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

TEST(WindowPlacement, KeepsAMostlyVisibleWindowAndBringsTheRestFullyOntoAScreen) {
    // Side by side, the screens span x from 0 to 3200. The window is 489 wide, so x = -200 leaves
    // 289 visible and the window stays, while -300 leaves only 189 and it moves.
    const std::vector<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const QSize size(489, 428);
    struct Case {
        const char* name;
        QPoint saved, placed;
    };
    const Case cases[] = {
        {"on the first screen", {200, 150}, {200, 150}},
        {"less than half off the left edge", {-200, -25}, {-200, -25}},
        {"mostly off the left edge", {-300, 100}, {0, 100}},
        {"mostly below the first screen", {100, 900}, {100, 1080 - 428}},
        {"across both screens", {1700, 100}, {1700, 100}},
        {"on the second screen", {2500, 300}, {2500, 300}},
        {"far right of everything", {9000, 100}, {3200 - 489, 100}},
        {"below the first screen", {100, 5000}, {100, 1080 - 428}},
        {"above and left of all", {-2000, -2000}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeOnScreens(QRect(c.saved, size), screens), c.placed) << c.name;
    // With no screens at all, the saved point comes back unchanged.
    EXPECT_EQ(placeOnScreens(QRect(QPoint(-5000, 0), size), {}), QPoint(-5000, 0));
}

} // namespace
} // namespace tintlace
