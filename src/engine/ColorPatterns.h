#pragma once
// Colouring the characters of the table from the three colour stops: the plain three stops of
// the gradient patterns (engine/GradientPatterns.h).
#include "engine/CharTable.h"
#include "engine/ColorSpaces.h"

namespace tintlace {

// Writes colors[1..count] (count >= 1, every character opaque) from chars and the stops:
// - Gradation: Left to Center over the first (count - 1) / 2 characters, Center on the next,
//   then on towards Right, mixed in `space` (mixColors); in sRGB each step is the channel
//   difference divided (truncating) by the number of steps, so the last character can stop
//   short of Right.
// - Impact: Left on the first character, then Center towards Right.
// - ThreeColorNeon / TwoColorNeon: Left, Center, Right (or Left, Right) in turn; a blank takes
//   the colour of the next non-blank character and does not advance the cycle.
void applyColorPattern(CharTable& table, PatternKind pattern, Color left, Color center, Color right,
                       ColorSpace space);

} // namespace tintlace
