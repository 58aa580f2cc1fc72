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
#include "markup/MarkupOptions.h"

#include <string>

namespace tintlace {

// What the gradient is made of: the pattern that coloured the table and its stops.
struct GradientStops {
    PatternKind pattern = PatternKind::Gradation;
    Color left = 0;
    Color center = 0;
    Color right = 0;
    ColorSpace space = ColorSpace::Srgb;
};

// The gradient of `stops` as CSS declarations: an sRGB `background-image` first, then, for
// OKLab and OKLCH, the same stops mixed `in oklab` / `in oklch`, which browsers without CSS
// Color 4 drop for the first.
std::string cssGradientDeclarations(const GradientStops& stops);

// UTF-8 text ending in CRLF (after "<br>" with the final break). The element carries family,
// weight, style and, under NoStyle, the common size; under a size style the characters keep
// their sizes in runs shown beside a copy for screen readers, as the web markup does.
// The Gradation pattern gives the gradient; the impact and neon patterns, which are no smooth
// gradients, give the web markup's coloured runs (buildWebMarkup).
std::string buildCssGradient(const CharTable& table, const MarkupOptions& options,
                             const GradientStops& stops);

} // namespace tintlace
