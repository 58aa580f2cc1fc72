#pragma once
// Cutting the text into the characters of the table.
#include <string_view>

#include "engine/CharTable.h"

namespace tintlace {

// Sets count and chars[1..count] from UTF-8 text. A text that code page 932 can hold is cut
// into its code-page characters, one code point each, so that its markup gives each of them
// its own colour and size exactly as pages made from such text already hold it; any other text
// into grapheme clusters, so that an accented letter, an emoji with its skin tone, a family
// joined by ZWJ or a flag is one character. Stops after CharTable::Capacity characters so the
// table is never overrun; slots above count are left as they were.
void splitText(std::string_view utf8Text, CharTable& table);

// The count that splitText gives the text, without a table.
int charCount(std::string_view utf8Text);

// True for the half-width blank " " and the full-width blank U+3000: the characters that
// compare equal to a blank when the difference between half and full width is ignored. Blanks
// do not advance the neon cycles and get no colour in the markup.
bool isBlankChar(std::string_view ch);

} // namespace tintlace
