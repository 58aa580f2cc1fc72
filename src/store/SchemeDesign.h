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

// Loads the scheme file at `utf8Path` into the design, whole or not at all: the file is read
// (cannotOpenFileError, invalidTextFileError) and its lines loaded as loadSchemeLines says,
// under the scheme name of the file (schemeNameOf); only then are automatic Center and rainbow
// turned off. When anything fails the design is left exactly as it was.
void loadSchemeFile(const std::string& utf8Path, Design& design, bool keepText,
                    const FontEntryLookup& findFontEntry);

// Loads the lines of a scheme file into the design, whole or not at all. The lines are checked
// first (findSchemeFault): a damaged file throws DamagedSchemeError naming `schemeName`, and
// the design is left as it was. Sound lines load in this order: unless `keepText`,
// the text, size, bold, italic and background; the nine channels (clamped to 0..255); pattern,
// style and amount from files of 24 lines or more; shadow, edge and their colours from files of
// 30 lines (their defaults otherwise); the pattern and style; the colour space of the gradation
// from line 31 (sRGB without one); last the font, when `keepText` is off and the list holds
// it. A size or amount outside its list is ignored. The four colours (background, shadow,
// light and dark edge) are clamped to 0..0xFFFFFF, so that a design saved after loading always
// loads again.
void loadSchemeLines(const std::vector<std::string>& lines, const std::string& schemeName,
                     Design& design, bool keepText, const FontEntryLookup& findFontEntry);

} // namespace tintlace
