#pragma once
// A text component of the game as JSON, for /tellraw, /title, books and data packs:
//
//   {"text":"","bold":true,"italic":true,"shadow_color":-16777216,
//    "extra":[{"text":"AB","color":"#rrggbb"},...]}
//
// Bold, italic and the shadow's colour stand on the outer component, which every part of
// "extra" inherits; each run of one colour is a part with its colour. "shadow_color" is the
// shadow's colour as one ARGB integer (opaque, so negative as a signed 32-bit number), written
// only when `shadowColor` is given. The text's "§" is left out: the game reads it as a code
// sign even inside a component (legacyLeftOut).
#include "engine/CharTable.h"
#include "markup/MarkupOptions.h"

#include <optional>
#include <string>

namespace tintlace {

std::string buildJsonText(const CharTable& table, const MarkupOptions& options,
                          std::optional<Color> shadowColor);

// A JSON string literal of UTF-8 text: quotes, backslashes and control characters escaped.
std::string jsonString(std::string_view text);

} // namespace tintlace
