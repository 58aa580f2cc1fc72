#pragma once
// Where a window goes when it comes back: where it was, unless most of it is off every screen.
#include <QPoint>
#include <QRect>

#include <vector>

namespace tintlace {

// The top-left corner for `window`: its own when at least half of it lies on one screen (their
// available areas), otherwise the corner that puts it wholly inside the screen that shows most
// of it (or the nearest one), as far inside as it fits. With no screens the corner stays.
QPoint placeOnScreens(const QRect& window, const std::vector<QRect>& screens);

} // namespace tintlace
