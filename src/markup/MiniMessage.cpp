#include "markup/MiniMessage.h"

#include "markup/ColorRuns.h"

#include <cctype>

namespace tintlace {

namespace {

constexpr std::string_view SectionSign = "\u00A7";

// The characters that make a "§" before them a colour or format code of the older chat format,
// which MiniMessage parsers refuse: 0-9, a-f, k-o and r, in either case.
bool isLegacyCode(char c) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (lower >= '0' && lower <= '9') || (lower >= 'a' && lower <= 'f') ||
           (lower >= 'k' && lower <= 'o') || lower == 'r';
}

} // namespace

bool holdsLegacyCode(std::string_view text) {
    for (std::size_t at = text.find(SectionSign); at != std::string_view::npos;
         at = text.find(SectionSign, at + 1))
        if (at + SectionSign.size() < text.size() && isLegacyCode(text[at + SectionSign.size()]))
            return true;
    return false;
}

std::string buildMiniMessageGradient(std::string_view chars, const MarkupOptions& o,
                                     const std::vector<Color>& stops) {
    std::string text;
    if (o.bold)
        text += "<b>";
    if (o.italic)
        text += "<i>";
    text += "<gradient";
    for (const Color stop : stops)
        text += ":" + hexColorCode(stop);
    text += ">";
    for (const char c : chars) {
        if (c == '<' || c == '\\')
            text += '\\';
        text += c;
    }
    return text;
}

std::string buildMiniMessage(const CharTable& table, const MarkupOptions& o) {
    std::string text;
    if (o.bold)
        text += "<b>";
    if (o.italic)
        text += "<i>";
    for (const ColorRun& run : colorRuns(table, nullptr)) {
        const std::string tag = run.color ? "<" + hexColorCode(*run.color) + ">" : "";
        text += tag;
        const std::string& chars = run.text;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const char c = chars[i];
            if (c == '<' || c == '\\')
                text += '\\';
            text += c;
            // A "§" and a code after it are parted by the run's colour tag once more.
            const std::size_t next = i + 1;
            if (next >= SectionSign.size() && next < chars.size() &&
                chars.compare(next - SectionSign.size(), SectionSign.size(), SectionSign) == 0 &&
                isLegacyCode(chars[next]))
                text += tag;
        }
    }
    return text;
}

} // namespace tintlace
