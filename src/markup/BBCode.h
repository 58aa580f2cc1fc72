#pragma once
// Forum markup: "[color=#rrggbb]...[/color]" runs, "[b]" and "[i]" around the whole, and
// "[size=N]" (1..7, the HTML size) around runs where the style varies the sizes.
#include "engine/CharTable.h"
#include "markup/MarkupOptions.h"

#include <string>

namespace tintlace {

// UTF-8 text without a line break (forums take the paste as typed). Blanks have no colour
// of their own and join the run they stand in. A run is cut after every "[" of the text, each
// part in the run's own tags, so that no text can be read as a tag.
std::string buildBBCode(const CharTable& table, const MarkupOptions& options);

} // namespace tintlace
