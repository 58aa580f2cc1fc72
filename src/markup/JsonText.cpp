/*
 * Serializes the character table as one JSON text component: bold, italic and the shadow's colour
 * sit on an outer component with empty text, and each colour run becomes a part of its "extra"
 * array.
 */
#include "markup/JsonText.h"

#include "markup/ColorRuns.h"
#include "markup/LegacyCodes.h"

#include <cstdint>
#include <cstdio>

namespace tintlace {

std::string jsonString(std::string_view text) {
    std::string literal = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            literal += escape;
        } else {
            literal += c;
        }
    }
    return literal + "\"";
}

std::string buildJsonText(const CharTable& table, const MarkupOptions& o,
                          std::optional<Color> shadowColor) {
    std::string text = "{\"text\":\"\"";
    if (o.bold)
        text += ",\"bold\":true";
    if (o.italic)
        text += ",\"italic\":true";
    if (shadowColor) {
        // Alpha is forced to FF: black gives 0xFF000000, which the signed cast writes as
        // -16777216.
        const std::uint32_t argb = 0xFF000000u |
                                   static_cast<std::uint32_t>(colorRed(*shadowColor)) << 16 |
                                   static_cast<std::uint32_t>(colorGreen(*shadowColor)) << 8 |
                                   static_cast<std::uint32_t>(colorBlue(*shadowColor));
        text += ",\"shadow_color\":" + std::to_string(static_cast<std::int32_t>(argb));
    }
    std::string parts;
    for (const ColorRun& run : colorRuns(table, nullptr)) {
        // Runs holding only "§" become empty here and are skipped, so no empty part is written.
        const std::string chars = withoutSectionSigns(run.text);
        if (chars.empty())
            continue;
        parts += parts.empty() ? "" : ",";
        parts += "{\"text\":" + jsonString(chars);
        // A run without a colour writes no colour key, so that part inherits the outer
        // component's.
        if (run.color)
            parts += ",\"color\":\"" + hexColorCode(*run.color) + "\"";
        parts += "}";
    }
    // The game refuses an empty "extra".
    if (!parts.empty())
        text += ",\"extra\":[" + parts + "]";
    return text + "}";
}

} // namespace tintlace
