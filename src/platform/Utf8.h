#pragma once
// UTF-8, the text of the program: checks and walking by code point.
#include <cstddef>
#include <string>
#include <string_view>

namespace tintlace {

// The length of the valid UTF-8 sequence at `pos` (shortest form, no surrogates, at most
// U+10FFFF) and its code point; 0 when the bytes there are not one.
std::size_t utf8SequenceAt(std::string_view text, std::size_t pos, char32_t& codePoint);

bool isValidUtf8(std::string_view text);

// The text without the bytes that are not part of valid UTF-8.
std::string validUtf8(std::string_view text);

// The code point as UTF-8 (nothing for a surrogate or a value past U+10FFFF).
std::string utf8Of(char32_t codePoint);

} // namespace tintlace
