/*
 * Makes pasted text one line in a single pass: it trims trailing line breaks, turns the remaining
 * breaks and tabs into spaces, keeps only valid UTF-8, and then skips refused characters one code
 * point at a time, recording in spaced and dropped which of these happened.
 */
#include "design/OneLineText.h"

#include "design/Design.h"
#include "platform/Utf8.h"

namespace tintlace {

OneLineText toOneLine(std::string_view utf8) {
    std::size_t end = utf8.size();
    while (end > 0 && (utf8[end - 1] == '\n' || utf8[end - 1] == '\r'))
        --end;
    const std::string_view line = utf8.substr(0, end);
    OneLineText result;
    // Checked on the trimmed line, so breaks that were only at the end set dropped and not spaced.
    result.spaced = line.find_first_of("\r\n\t") != std::string_view::npos;
    const std::string blanked = blankedBreaks(line);
    const std::string valid = validUtf8(blanked);
    // Any size change made by validUtf8 counts as a drop.
    result.dropped = end != utf8.size() || valid.size() != blanked.size();
    result.text.reserve(valid.size());
    for (std::size_t pos = 0; pos < valid.size();) {
        char32_t c = 0;
        const std::size_t length = utf8SequenceAt(valid, pos, c);
        if (isRefusedCharacter(c))
            result.dropped = true;
        else
            result.text.append(valid, pos, length);
        pos += length;
    }
    return result;
}

} // namespace tintlace
