/*
 * Decodes the text one UTF-8 sequence at a time and notes whether any code point falls in the kana
 * ranges or in the hangul ranges; a language is named only when exactly one of the two kinds was
 * seen.
 */
#include "markup/TextLanguage.h"

#include "platform/Utf8.h"

namespace tintlace {

namespace {

bool isKana(char32_t c) {
    return (c >= 0x3041 && c <= 0x309F) || (c >= 0x30A0 && c <= 0x30FF) ||
           (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9D);
}

bool isHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3131 && c <= 0x318E) ||
           (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xD7B0 && c <= 0xD7FF) || (c >= 0xFFA0 && c <= 0xFFDC);
}

} // namespace

std::optional<std::string> languageOfText(std::string_view text) {
    bool kana = false;
    bool hangul = false;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        const std::size_t length = utf8SequenceAt(text, pos, c);
        pos += length > 0 ? length : 1; // a byte that is no UTF-8 tells nothing
        kana = kana || isKana(c);
        hangul = hangul || isHangul(c);
    }
    // Equal flags mean neither script or both scripts appeared, and either way the script tells
    // nothing.
    if (kana == hangul)
        return std::nullopt;
    return kana ? "ja" : "ko";
}

} // namespace tintlace
