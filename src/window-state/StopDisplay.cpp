/*
 * Formats a colour stop's caption and channel values and parses a typed channel value back, with
 * no state shared between the functions.
 */
#include "window-state/StopDisplay.h"

#include <charconv>
#include <cstdio>

namespace tintlace {

bool stopIsLight(int r, int g, int b) {
    return r + g + b >= 490;
}

std::string stopCaption(int r, int g, int b, bool showColorValue, const std::string& name) {
    if (!showColorValue)
        return name;
    char text[8];
    // Red 255, green 128, blue 0 packs to 0xFF8000 and prints "#FF8000"; eight chars fit the hash,
    // six digits and the terminator while each channel stays in 0..255.
    std::snprintf(text, sizeof text, "#%06X", r * 65536 + g * 256 + b);
    return text;
}

std::string channelText(int value, bool hexadecimal) {
    if (!hexadecimal)
        return std::to_string(value);
    char text[4];
    std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

std::optional<int> parseChannelText(std::string_view text, bool hexadecimal) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty() || text.size() > (hexadecimal ? 2u : 3u))
        return std::nullopt;
    int value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, hexadecimal ? 16 : 10);
    // The end check refuses trailing text such as "1x"; the range check refuses "300" and a minus
    // sign that from_chars would accept.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 255)
        return std::nullopt;
    return value;
}

} // namespace tintlace
