/*
 * Escapes text for one terminal line by walking it one UTF-8 sequence at a time. A byte that
 * starts no valid sequence is escaped alone, and the walk resumes at the next byte, so one bad
 * byte never hides the characters after it.
 */
#include "platform/PrintableText.h"

#include "platform/Utf8.h"

#include <cstdio>

namespace tintlace {

namespace {

std::string hexEscape(unsigned value, const char* format) {
    char text[12];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::string printableLine(std::string_view utf8) {
    std::string line;
    line.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = utf8SequenceAt(utf8, pos, c);
        if (length == 0) {
            line += hexEscape(static_cast<unsigned char>(utf8[pos]), "\\x%02X");
            ++pos;
            continue;
        }
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else if (c == '\t')
            line += "\\t";
        else if (c < 0x20 || c == 0x7F)
            line += hexEscape(static_cast<unsigned>(c), "\\x%02X");
        else if (c >= 0x80 && c <= 0x9F)
            line += hexEscape(static_cast<unsigned>(c), "\\u{%02X}");
        else
            line.append(utf8.substr(pos, length));
        pos += length;
    }
    return line;
}

} // namespace tintlace
