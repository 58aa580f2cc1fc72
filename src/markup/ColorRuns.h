#pragma once
// Adjacent characters of one colour (and one size, where sizes matter) merged into runs, for
// the markups that colour runs rather than single characters. Blanks have no colour of their
// own: they join the run they stand in.
#include "engine/CharTable.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tintlace {

struct ColorRun {
    std::string text;           // the characters of the run, as the table holds them
    std::optional<Color> color; // none for a run of blanks only
    int alpha = 255;            // the opacity of its colour
    int size = 0;               // from the sizes given to colorRuns, else 0
};

using TableSizes = std::array<int, CharTable::Capacity + 1>;

// The runs of characters 1..count. With `sizes` (the table's htmlSizes or cssSizes) a run also
// keeps one size; without, sizes are not looked at.
std::vector<ColorRun> colorRuns(const CharTable& table, const TableSizes* sizes);

// The characters 1..count joined: the text as the table holds it (at most Capacity characters).
std::string tableText(const CharTable& table);

} // namespace tintlace
