/*
 * Converts colours to and from CSS-style hex codes. hexColorCode reads red, green and blue out of
 * the packed value and prints them red first; colorOfHexCode parses six hex digits back into those
 * channels.
 */
#include "platform/Color.h"

#include <cstdio>

namespace tintlace {

std::string hexColorCode(Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colorRed(c), colorGreen(c), colorBlue(c));
    return text;
}

std::optional<Color> colorOfHexCode(std::string_view code) {
    if (code.size() != 7 || code[0] != '#')
        return std::nullopt;
    unsigned rgb = 0;
    for (char c : code.substr(1)) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        // E.g. "#ff8000" builds rgb 0xFF8000: red 0xFF from the top byte, green 0x80 and blue
        // 0x00, which makeColor repacks with red in the low byte.
        rgb = rgb << 4 | static_cast<unsigned>(digit);
    }
    return makeColor(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
                     static_cast<int>(rgb & 0xFF));
}

std::string hexColorCode(Color c, int alpha) {
    std::string code = hexColorCode(c);
    if (alpha < 255) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02x", alpha & 0xFF);
        code += digits;
    }
    return code;
}

} // namespace tintlace
