#pragma once
// The outputs of a design, as pure functions of it.
#include "design/Design.h"
#include "image/TextImage.h"
#include "markup/MarkupOptions.h"

#include <string>

namespace tintlace {

// The design with its automatic colour-stop mode applied to the channels.
Design withDerivedStops(Design design);

// Refills the character table from the design's text, pattern, style and stops (the automatic
// mode already applied). An empty text leaves every slot as it was: the style-sheet markup of
// an empty text reads the size the last non-empty text left in slot 1, and that is kept so
// that pasted markup stays exactly as users know it.
void fillCharTable(CharTable& table, const Design& design);

// True when the two designs draw the same preview and character table: they differ at most in
// options that only the markup or the saved picture read.
bool previewsAlike(const Design& a, const Design& b);

// The options of the HTML and style-sheet generators.
MarkupOptions markupOptionsOf(const Design& design);

// The face the preview draws with: "ＭＳ Ｐゴシック" for the no-font entry, otherwise the
// display name of the entry. UTF-8.
std::string previewFaceName(const std::string& fontEntry);

// How the preview and the picture draw the design.
TextImageOptions textImageOptionsOf(const Design& design);

} // namespace tintlace
