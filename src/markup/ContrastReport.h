#pragma once
// Which characters are hard to read on the background: WCAG 2 contrast ratio below 3:1.
#include "engine/CharTable.h"

#include <string>
#include <vector>

namespace tintlace {

// The lowest contrast ratio that passes.
inline constexpr double MinimumContrast = 3.0;

struct LowContrastChar {
    int index; // from 0 over all characters, blanks included
    std::string ch;
    Color color;
    double ratio;
};

// The characters drawn in their colour whose ratio against the background is below
// MinimumContrast, in text order. Blanks have no colour to read, and colour emoji are drawn in
// their own colours in every picture, so neither is listed.
std::vector<LowContrastChar> lowContrastChars(const CharTable& table, Color background);

// One line per such character: "INDEX<TAB>CHARACTER<TAB>#rrggbb<TAB>RATIO\n", the ratio with
// two decimals cut rather than rounded (a failing 2.996 reads 2.99, never 3.00). When every
// character passes, the one line "every character reaches 3:1 against #rrggbb\n" with the
// background, so that a copied report is never empty. UTF-8 text.
std::string buildContrastReport(const CharTable& table, Color background);

} // namespace tintlace
