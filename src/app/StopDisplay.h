#pragma once
// How a colour stop shows itself: its panel caption and caption colour, its value panels.
#include <string>

namespace tintlace {

// How the colour stops show their values; kept in the settings file, set in the About box.
struct StopDisplayOptions {
    bool hexValues = true;   // channel values in hexadecimal
    bool colorCodes = false; // stop panels show "#RRGGBB" rather than their names
};

// Black on light stops (r + g + b of 490 and above), white otherwise.
bool stopIsLight(int r, int g, int b);
// "#RRGGBB" (red first) when `showColorValue`, else the stop's name.
std::string stopCaption(int r, int g, int b, bool showColorValue, const std::string& name);
// Two upper-case hexadecimal digits, or decimal without leading zeros.
std::string channelText(int value, bool hexadecimal);

} // namespace tintlace
