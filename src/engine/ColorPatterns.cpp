/*
 * Turns the three colours into the plain three stops and colours the table through the gradient
 * pattern code, with its default frame.
 */
#include "engine/ColorPatterns.h"

#include "engine/GradientPatterns.h"

namespace tintlace {

void applyColorPattern(CharTable& table, PatternKind pattern, Color left, Color center, Color right,
                       ColorSpace space) {
    applyGradientPattern(table, pattern, threeStops(left, center, right), space);
}

} // namespace tintlace
