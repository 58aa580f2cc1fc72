#pragma once
// The colours of one frame of an animation of the three colour stops: the plain three stops of
// the gradient patterns moved along the text (engine/GradientPatterns.h).
#include "engine/CharTable.h"
#include "engine/ColorSpaces.h"
#include "engine/GradientPatterns.h"

namespace tintlace {

// Writes colors[1..count] (count >= 1) for `frame`, as applyColorPattern does for the still.
// - Gradation: the colours run Left, Center, Right and back to Left, one loop as long as twice
//   the text; each frame moves that loop 1/count of its length to the right (a character
//   between whole steps takes the colour between them, mixColorsAt).
// - Impact: the first character keeps Left; the Center-to-Right part moves the same way.
// - Neon patterns: the cycle of stops moves on by one stop at every 1/(cycle length) of the
//   loop.
// Frame 0 gives the still colours exactly.
void applyFrameColors(CharTable& table, PatternKind pattern, Color left, Color center, Color right,
                      ColorSpace space, AnimationFrame frame);

} // namespace tintlace
