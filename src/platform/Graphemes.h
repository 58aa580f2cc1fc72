#pragma once
// User-perceived characters: extended grapheme clusters (Unicode UAX #29), found by ICU's
// break iterator, so that an e with a combining accent, an emoji with its skin tone, a family
// joined by zero-width joiners and a flag are one character each.
#include <string>
#include <string_view>
#include <vector>

namespace tintlace {

// The grapheme clusters of valid UTF-8 text, in order; joined they give the text again.
std::vector<std::string> splitGraphemes(std::string_view utf8);

// True when the grapheme is drawn as a colour emoji: it holds a character whose default
// presentation is emoji, a variation selector 16 asking for it, or a regional indicator.
bool drawsAsEmoji(std::string_view grapheme);

} // namespace tintlace
