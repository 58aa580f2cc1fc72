#pragma once
// Game-chat markup (MiniMessage): "<#rrggbb>" before each run of one colour, "<b>" and "<i>"
// in front for bold and italic. Chat has no sizes, so none are written.
#include "engine/CharTable.h"
#include "markup/MarkupOptions.h"

#include <string>
#include <string_view>
#include <vector>

namespace tintlace {

// UTF-8 text without a line break (a chat line is sent as it is). "<" and "\" in the text are
// escaped with a backslash so that they are shown, not read as tags. A "§" followed by a code
// of the older chat format (0-9, a-f, k-o, r), which parsers refuse and which no escape hides,
// is parted from it by the run's colour tag written again.
std::string buildMiniMessage(const CharTable& table, const MarkupOptions& options);

// True when the text holds a "§" followed by a code of the older chat format.
bool holdsLegacyCode(std::string_view text);

// The short form: "<b>", "<i>", then one "<gradient:#..:#..>" through `stops` before the whole
// text (escaped as above), left open, so that MiniMessage mixes the colours itself (in sRGB,
// evenly over the characters). For a text that holds no legacy code (holdsLegacyCode), which
// the one tag cannot part from its code.
std::string buildMiniMessageGradient(std::string_view text, const MarkupOptions& options,
                                     const std::vector<Color>& stops);

} // namespace tintlace
