#pragma once
// The colours of one frame of an animation: the pattern moved along the text, a step a frame,
// so that the last frame leads back into the first without a jump.
#include "engine/CharTable.h"
#include "engine/ColorSpaces.h"

namespace tintlace {

struct AnimationFrame {
    int index = 0; // 0..count - 1; frame 0 has the still colours
    int count = 1; // frames in one loop, >= 1
};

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
