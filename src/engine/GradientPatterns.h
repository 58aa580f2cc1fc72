#pragma once
// Colouring the characters of the table from a gradient of 2..16 stops, still or moving.
//
// Each character takes a place along the gradient and the colour and opacity the gradient has
// there, as CSS linear-gradient places its stops: before the first stop the first stop's
// colour, after the last the last's, between two stops their mix in the design's colour space,
// and at a hard edge (two stops at one position) the later stop. Where the two stops differ in
// opacity the colours mix weighted by it (premultiplied, as CSS mixes them; an OKLCH hue
// is not weighted) and the opacity mixes linearly.
//
// The plain three stops (isPlainThreeStops) keep the layout and arithmetic that saved schemes
// and pasted markup already hold: Left to Center over the first (count - 1) / 2 characters,
// Center on the next, then on towards Right, in sRGB by whole steps truncated toward zero (so
// that the last character can stop short of Right); one character takes Center, two take
// Center and Right.
#include "engine/CharTable.h"
#include "engine/ColorSpaces.h"
#include "engine/Gradient.h"

#include <span>

namespace tintlace {

// One frame of an animation: the pattern moved along the text, a step a frame, so that the
// last frame leads back into the first without a jump. Frame 0 is the still picture.
struct AnimationFrame {
    int index = 0; // 0..count - 1; frame 0 has the still colours
    int count = 1; // frames in one loop, >= 1
};

// Writes colors[1..count] and alphas[1..count] (count >= 1) from `stops` (a valid gradient,
// stopsProblem) for `frame`:
// - Gradation: character i of n (0-based) at i / (n - 1) of the gradient; one character takes
//   the first stop.
// - Impact: the first stop on the first character; the gradient from the second stop's
//   position to the end over the others, as Gradation spreads it.
// - ThreeColorNeon: the stops in turn; TwoColorNeon: the first and the last stop in turn. A
//   blank takes the colour of the next non-blank character and does not advance the cycle.
// Moving, the Gradation's colours run from the start to the end and back, one loop as long as
// twice the text, and each frame moves that loop 1/count of its length to the right (a
// character between whole steps takes the colour between them); Impact moves all but its
// first character the same way; the neon cycle moves on by one stop at every 1/(cycle length)
// of the loop.
void applyGradientPattern(CharTable& table, PatternKind pattern,
                          std::span<const GradientStop> stops, ColorSpace space,
                          AnimationFrame frame = {});

// The colour and opacity of the gradient at `position` (0..FullPosition, fractions allowed), as
// a character placed there takes them: for drawing the gradient itself.
struct GradientPoint {
    Color color = 0;
    int alpha = OpaqueAlpha;
    bool operator==(const GradientPoint&) const = default;
};
GradientPoint gradientPointAt(std::span<const GradientStop> stops, ColorSpace space,
                              double position);

} // namespace tintlace
