/*
 * Picks a restored window's top-left corner. Each screen is scored by how much of the window it
 * shows, with ties broken by squared distance. The window stays put when the best screen shows
 * half of it; otherwise it is clamped inside that screen.
 */
#include "gui/WindowPlacement.h"

#include <algorithm>
#include <limits>

namespace tintlace {

namespace {

// The squared distance between two rectangles (0 when they touch or overlap).
long long distance2(const QRect& a, const QRect& b) {
    const long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

long long area(const QRect& r) {
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

} // namespace

QPoint placeOnScreens(const QRect& window, const std::vector<QRect>& screens) {
    if (screens.empty())
        return window.topLeft();
    // The screen that shows most of the window, or else the nearest one.
    const QRect* best = &screens.front();
    // Starting below zero makes the first screen win even when no screen overlaps the window.
    long long shown = -1;
    long long best2 = std::numeric_limits<long long>::max();
    for (const QRect& screen : screens) {
        const long long a = area(screen.intersected(window));
        const long long d = distance2(window, screen);
        if (a > shown || (a == shown && d < best2)) {
            shown = a;
            best2 = d;
            best = &screen;
        }
    }
    // For an 800×600 window, 240000 shown pixels is exactly half, so it stays.
    if (shown * 2 >= area(window))
        return window.topLeft();
    // Screen x 0..1919 and a window 2000 wide: 1920 − 2000 = −80, max gives 0, so the left edge is
    // shown.
    const int x = std::clamp(window.left(), best->left(),
                             std::max(best->left(), best->right() + 1 - window.width()));
    const int y = std::clamp(window.top(), best->top(),
                             std::max(best->top(), best->bottom() + 1 - window.height()));
    return {x, y};
}

} // namespace tintlace
