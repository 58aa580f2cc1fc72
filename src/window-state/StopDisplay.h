#pragma once
// How a colour stop shows itself: its panel caption and caption colour, its value panels.
#include <optional>
#include <string>
#include <string_view>

namespace tintlace {

// How the colour stops show their values; kept in the settings file, set in the About box.
struct StopDisplayOptions {
    bool hexValues = true;   // channel values in hexadecimal
    bool colorCodes = false; // stop panels show "#RRGGBB" rather than their names

    bool operator==(const StopDisplayOptions&) const = default;
};

// Black on light stops (r + g + b of 490 and above), white otherwise.
bool stopIsLight(int r, int g, int b);
// "#RRGGBB" (red first) when `showColorValue`, else the stop's name.
std::string stopCaption(int r, int g, int b, bool showColorValue, const std::string& name);
// Two upper-case hexadecimal digits, or decimal without leading zeros.
std::string channelText(int value, bool hexadecimal);
// A channel value typed in the display's base: one or two hexadecimal digits, or a decimal
// number, 0..255 (blanks around it allowed); nullopt for anything else.
std::optional<int> parseChannelText(std::string_view text, bool hexadecimal);

} // namespace tintlace
