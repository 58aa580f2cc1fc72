/*
 * Escapes text for markup byte by byte. UTF-8 sequences stay whole, since no escaped character is
 * a byte above 0x7F.
 */
#include "platform/XmlText.h"

namespace tintlace {

std::string escapeXml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        // Single quotes pass unchanged, so only double quotes around an attribute keep it whole.
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string escapeCommentText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '>')
            out += "&gt;";
        else if (c == '-' && ((i > 0 && text[i - 1] == '-') || i + 1 == text.size()))
            out += "&#45;";
        else
            out += c;
    }
    return out;
}

bool allowsUnquotedAttribute(std::string_view value) {
    return !value.empty() && value.find_first_of(" \t\n\f\r\"'=<>`") == std::string_view::npos;
}

} // namespace tintlace
