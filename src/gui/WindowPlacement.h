#pragma once
// Where a window goes when it comes back: where it was, unless that is off every screen.
#include <QPoint>
#include <QRect>

#include <vector>

namespace tintlace {

// The top-left corner for `window`: its own when it overlaps one of the screens (their
// available areas), otherwise the corner that puts it inside the nearest screen, as far
// inside as it fits. With no screens the corner stays.
QPoint placeOnScreens(const QRect& window, const std::vector<QRect>& screens);

} // namespace tintlace
