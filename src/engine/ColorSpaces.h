#pragma once
// Mixing two colours in a colour space: sRGB channel by channel in whole steps (the colours
// that markup pasted into pages and saved schemes already hold), or in OKLab / OKLCH for even,
// bright gradients. OKLab and OKLCH
// results outside sRGB are brought inside by reducing chroma, as CSS Color 4 maps gamut.
#include "platform/Color.h"

namespace tintlace {

enum class ColorSpace { Srgb, Oklab, Oklch };

// The colour `k` steps of `steps` from `from` towards `to` (0 <= k <= steps, steps >= 1).
// Srgb: each channel moves by its difference divided by `steps`, truncated toward zero, k times.
// Oklab: the point k/steps of the way on the straight line in OKLab.
// Oklch: lightness and chroma mixed linearly, hue along the shorter arc (a grey takes the other
// colour's hue).
Color mixColors(Color from, Color to, int k, int steps, ColorSpace space);
// The same at a position between whole steps (0 <= position <= steps), for a gradient moved by
// part of a step; at a whole number it is mixColors. Srgb moves by that part of the
// (truncated) step and rounds.
Color mixColorsAt(Color from, Color to, double position, int steps, ColorSpace space);

struct Oklab {
    double L, a, b;
};
// Exact conversions between 8-bit sRGB and OKLab (no rounding on the way in).
Oklab toOklab(Color c);
// The OKLab colour as 8-bit sRGB: mapped into gamut by chroma reduction, then rounded.
Color fromOklab(const Oklab& lab);
// The colour `t` (0..1) of the way from `a` to `b` in OKLab, or in OKLCH (any space but sRGB)
// with the hue moved `hueT` of its way, which differs from `t` only where opacity weights
// lightness and chroma; as 8-bit sRGB (fromOklab). mixColorsAt in those spaces is this with
// t = hueT = position / steps.
Color mixOklabAt(const Oklab& a, const Oklab& b, double t, double hueT, ColorSpace space);

// WCAG 2 relative luminance (0..1) and the contrast ratio of two colours (1..21).
double relativeLuminance(Color c);
double contrastRatio(Color a, Color b);

} // namespace tintlace
