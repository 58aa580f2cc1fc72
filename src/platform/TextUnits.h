#pragma once
// How long a text is, in half-width units: the text field holds at most 255 of them.
// A text that code page 932 can hold counts its bytes in that code page (1 or 2 a character),
// so that a text saved in a scheme file of that code page fits the field it came from; in any
// other text a code-page grapheme counts its bytes and every other grapheme counts 2.
#include <string>
#include <string_view>

namespace tintlace {

// True when code page 932 holds the whole text with an exact round trip.
bool fitsCodePage(std::string_view utf8);

int textUnits(std::string_view utf8);

// The longest start of the text of at most `maxUnits` units that ends on a character
// boundary: a code-page character for a code-page text, a grapheme otherwise.
std::string cutToUnits(std::string_view utf8, int maxUnits);

} // namespace tintlace
