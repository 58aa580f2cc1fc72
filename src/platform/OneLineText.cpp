/*
 * Makes text one line in a single pass: trailing CR and LF are trimmed first, then inner breaks
 * and tabs become spaces and other control bytes are skipped, each case noted in a flag.
 */
#include "platform/OneLineText.h"

namespace tintlace {

OneLineText toOneLine(std::string_view utf8) {
    std::size_t end = utf8.size();
    while (end > 0 && (utf8[end - 1] == '\n' || utf8[end - 1] == '\r'))
        --end;
    OneLineText result;
    result.dropped = end != utf8.size();
    result.text.reserve(end);
    for (std::size_t i = 0; i < end; ++i) {
        const char c = utf8[i];
        if (c == '\r' || c == '\n' || c == '\t') {
            // A CR LF pair gives one space, not two: "a\r\nb" becomes "a b".
            if (c == '\r' && i + 1 < end && utf8[i + 1] == '\n')
                ++i;
            result.text += ' ';
            result.spaced = true;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            result.dropped = true;
        } else {
            result.text += c;
        }
    }
    return result;
}

} // namespace tintlace
