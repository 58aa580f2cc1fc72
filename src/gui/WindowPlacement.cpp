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

} // namespace

QPoint placeOnScreens(const QRect& window, const std::vector<QRect>& screens) {
    if (screens.empty())
        return window.topLeft();
    for (const QRect& screen : screens)
        if (screen.intersects(window))
            return window.topLeft();
    const QRect* nearest = &screens.front();
    long long best = std::numeric_limits<long long>::max();
    for (const QRect& screen : screens)
        if (const long long d = distance2(window, screen); d < best) {
            best = d;
            nearest = &screen;
        }
    const int x = std::clamp(window.left(), nearest->left(),
                             std::max(nearest->left(), nearest->right() + 1 - window.width()));
    const int y = std::clamp(window.top(), nearest->top(),
                             std::max(nearest->top(), nearest->bottom() + 1 - window.height()));
    return {x, y};
}

} // namespace tintlace
