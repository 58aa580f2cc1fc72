#pragma once
// The outputs of a design, as pure functions of it.
#include "design/Design.h"
#include "engine/GradientPatterns.h"
#include "image/TextImage.h"
#include "markup/MarkupOptions.h"

#include <string>

namespace tintlace {

// The design after a change, as it is shown and kept: its automatic colour-stop mode applied
// and, for a text that is not empty, emptyTextCssSize taken from it. Whoever keeps a design
// (the window, a batch line) passes every new one through this, so that a later empty text
// reads what the last non-empty one left.
Design settledDesign(Design design);

// Refills the character table from the design's text, pattern, style and stops (the automatic
// mode applied). For an empty text count is 0 and slot 1 holds emptyTextCssSize, the one size
// the style-sheet markups read then.
void fillCharTable(CharTable& table, const Design& design);

// True when the two designs draw the same preview and character table: they differ at most in
// options that only the markup or the saved picture read.
bool previewsAlike(const Design& a, const Design& b);

// A character table filled from the design.
CharTable charTableOf(const Design& design);

// The table of frame `frame` (0..animation.frames - 1) of the design's animation: the
// design's table with the colours moved `frame` steps along the text (applyGradientPattern);
// frame 0 is charTableOf's.
CharTable frameCharTableOf(const Design& design, int frame);
// The same from the design's table (charTableOf), made once for every frame.
CharTable frameCharTableOf(const Design& design, const CharTable& still, int frame);

// True when a character of the table (1..count) is not fully opaque.
bool holdsOpacity(const CharTable& table);
// The table as an output without opacity shows it: every colour mixed over `background`, and
// every character opaque.
CharTable opaqueOver(CharTable table, Color background);

// The options of the HTML and style-sheet generators.
MarkupOptions markupOptionsOf(const Design& design);

// The face the preview draws with: "ＭＳ Ｐゴシック" for the no-font entry, otherwise the
// display name of the entry. UTF-8.
std::string previewFaceName(const std::string& fontEntry);

// How the preview and the picture draw the design.
TextImageOptions textImageOptionsOf(const Design& design, OutputTab shown);

} // namespace tintlace
