/*
 * Turns the three colours into the plain three-stop gradient, and applyGradientPattern colours the
 * frame from it.
 */
#include "engine/MovingColors.h"

namespace tintlace {

void applyFrameColors(CharTable& table, PatternKind pattern, Color left, Color center, Color right,
                      ColorSpace space, AnimationFrame frame) {
    applyGradientPattern(table, pattern, threeStops(left, center, right), space, frame);
}

} // namespace tintlace
