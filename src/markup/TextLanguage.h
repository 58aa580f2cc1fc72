#pragma once
// The language a text shows by its script alone, for a document that must name its language.
#include <optional>
#include <string>
#include <string_view>

namespace tintlace {

// "ja" for a UTF-8 text that holds kana (hiragana, katakana, half-width katakana), "ko" for one
// that holds hangul; nullopt when it holds both or neither: Latin letters, digits, emoji and
// kanji alone are written in many languages.
std::optional<std::string> languageOfText(std::string_view text);

} // namespace tintlace
