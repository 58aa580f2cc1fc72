#pragma once
// A design as a colour scheme file holds it, and a scheme file's lines loaded into a design.
#include "design/Design.h"
#include "store/SchemeFile.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tintlace {

// What a scheme file stores of the design. The amount is stored as NoStyleAmount under NoStyle.
SchemeData schemeDataOf(const Design& design);

// The font list entry for a bare font name, or nullopt when the list holds none.
using FontEntryLookup = std::function<std::optional<std::string>(const std::string& bareName)>;

// Loads the scheme file at `utf8Path` into the design: automatic Center and rainbow off, then
// the file read (cannotOpenFileError) and its lines loaded as loadSchemeLines says.
void loadSchemeFile(const std::string& utf8Path, Design& design, bool keepText,
                    const FontEntryLookup& findFontEntry);

// Loads the lines of a scheme file into the design in the order a scheme has always loaded:
// unless `keepText`, the text, size, bold, italic and background; the nine channels (clamped
// to 0..255); pattern, style and amount from files of 24 lines or more; shadow, edge and their
// colours from files of 30 lines (their defaults otherwise); the pattern and style; the colour
// space of the gradation from line 31 (sRGB without one); last the
// font, when `keepText` is off and the list holds it. A size or amount outside its list is
// ignored. The four colours (background, shadow, light and dark edge) are clamped to
// 0..0xFFFFFF, so that a design saved after loading always loads again. A line that is missing
// or not a number throws, and what was loaded before it stays in the design.
void loadSchemeLines(const std::vector<std::string>& lines, Design& design, bool keepText,
                     const FontEntryLookup& findFontEntry);

} // namespace tintlace
