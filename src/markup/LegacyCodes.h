#pragma once
// The colour codes of the game's older chat format and of the plugins built on it, one code in
// front of each run of one colour:
//
//   amp-hex     "&#rrggbb"            (EssentialsX and most chat plugins; "&&" is a "&")
//   amp-x-hex   "&x&r&r&g&g&b&b"      (configuration files read with "&" as the code sign)
//   section-hex "§x§r§r§g§g§b§b"      (the game's own text: MOTD, signs, books)
//   brace-hex   "{#rrggbb}"           (CMI, TAB)
//
// A colour code resets bold and italic in these formats, so "l" (bold) and "o" (italic) codes
// follow every colour code. The text stays text: where the format has an escape it is used
// ("&&"); where it has none, the run's codes are written again between a code sign of the
// text and the character after it, so that the two never meet; and "§", which the game reads
// as a code sign wherever it stands and which nothing escapes, is left out (legacyLeftOut).
#include "engine/CharTable.h"
#include "markup/MarkupOptions.h"

#include <string>
#include <string_view>

namespace tintlace {

std::string buildAmpHex(const CharTable& table, const MarkupOptions& options);
std::string buildAmpXHex(const CharTable& table, const MarkupOptions& options);
std::string buildSectionHex(const CharTable& table, const MarkupOptions& options);
std::string buildBraceHex(const CharTable& table, const MarkupOptions& options);

// The characters these formats and the game's text components leave out of `text`: every "§".
// Empty when nothing is left out.
std::string legacyLeftOut(std::string_view text);
// `text` without the characters legacyLeftOut names.
std::string withoutSectionSigns(std::string_view text);

} // namespace tintlace
