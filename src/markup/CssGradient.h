#pragma once
// The web's own gradient text: one element holding the text once, its background a
// linear-gradient through the colour stops, clipped to the glyphs, with transparent text.
//
//   <span style="display:inline-block;white-space:pre;font-size:42px;
//     background-image:linear-gradient(to right,#ffff00,#00ffff,#ff00ff);
//     background-image:linear-gradient(to right in oklab,#ffff00,#00ffff,#ff00ff);
//     -webkit-background-clip:text;background-clip:text;color:transparent">text</span>
#include "engine/CharTable.h"
#include "engine/ColorSpaces.h"
#include "engine/Gradient.h"
#include "markup/MarkupOptions.h"

#include <string>
#include <vector>

namespace tintlace {

// What the gradient is made of: the pattern that coloured the table and its stops (a valid
// gradient, stopsProblem).
struct GradientStops {
    PatternKind pattern = PatternKind::Gradation;
    std::vector<GradientStop> stops;
    ColorSpace space = ColorSpace::Srgb;
};

// The gradient of `stops` as CSS declarations: an sRGB `background-image` first, then, for
// OKLab and OKLCH, the same stops mixed `in oklab` / `in oklch`, which browsers without CSS
// Color 4 drop for the first. A stop is "#rrggbb", or "#rrggbbaa" when not opaque, with its
// position in percent where CSS's even spread would not place it:
//   linear-gradient(to right,#ffff00,#00ffff,#ff00ff)                the plain three stops
//   linear-gradient(to right,#ff0000,#ffa500 20%,#0000ff80)
std::string cssGradientDeclarations(const GradientStops& stops);

// The gradient of the animation: the stops, then the same again in reverse order, across
// twice the element's width (`background-size:200% 100%` is part of it), so that its left
// half is the still gradient and moving it by its own width loops without a jump. The plain
// three stops give Left, Center, Right, Center, Left.
std::string cssLoopGradientDeclarations(const GradientStops& stops);

// The element of the Gradation pattern with `background` as its background declarations and,
// when `className` is not empty, that class.
std::string cssGradientElement(const CharTable& table, const MarkupOptions& options,
                               const std::string& background, const std::string& className);

// UTF-8 text ending in CRLF (after "<br>" with the final break). The element carries family,
// weight, style and, under NoStyle, the common size; under a size style the characters keep
// their sizes in runs shown beside a copy for screen readers, as the web markup does.
// The Gradation pattern gives the gradient; the impact and neon patterns, which are no smooth
// gradients, give the web markup's coloured runs (buildWebMarkup).
std::string buildCssGradient(const CharTable& table, const MarkupOptions& options,
                             const GradientStops& stops);

} // namespace tintlace
