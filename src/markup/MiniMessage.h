#pragma once
// Game-chat markup (MiniMessage): "<#rrggbb>" before each run of one colour, "<b>" and "<i>"
// in front for bold and italic. Chat has no sizes, so none are written.
#include "engine/CharTable.h"
#include "markup/MarkupOptions.h"

#include <string>

namespace tintlace {

// UTF-8 text without a line break (a chat line is sent as it is). "<" and "\" in the text are
// escaped with a backslash so that they are shown, not read as tags. A "§" followed by a code
// of the older chat format (0-9, a-f, k-o, r), which parsers refuse and which no escape hides,
// is parted from it by the run's colour tag written again.
std::string buildMiniMessage(const CharTable& table, const MarkupOptions& options);

} // namespace tintlace
