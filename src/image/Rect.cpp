/*
 * Clips a pixel rectangle to an image's bounds by clamping each edge on its own.
 */
#include "image/Rect.h"

#include <algorithm>

namespace tintlace {

Rect clipToImage(const Rect& box, int width, int height) {
    return Rect{std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, width),
                std::min(box.bottom, height)};
}

} // namespace tintlace
