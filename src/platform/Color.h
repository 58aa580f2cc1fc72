#pragma once
// The one colour value of the program: red in the low byte, then green, then blue; top byte 0.
// Markup writes it red first as six hexadecimal digits; pictures store it as pixels.
// Two kinds of value stand for something else: NoColor, and palette-index colours (top byte
// 0x01, the low byte the index of a palette entry), which the PNG encoder accepts for its
// background and transparent colours.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tintlace {

using Color = std::uint32_t;

// "No colour": every bit set, the bit pattern of -1.
constexpr Color NoColor = ~Color{0};
constexpr bool isPaletteIndexColor(Color c) {
    return (c >> 24) == 0x01;
}

constexpr int colorRed(Color c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int colorGreen(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int colorBlue(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr Color makeColor(int r, int g, int b) {
    return static_cast<Color>(r) | static_cast<Color>(g) << 8 | static_cast<Color>(b) << 16;
}

// "#rrggbb" in lower case, red first, as CSS, SVG and the chat markups write a colour.
std::string hexColorCode(Color c);
// "#rrggbbaa" for a colour that is not opaque (alpha 0..254), "#rrggbb" for an opaque one: how
// CSS writes a colour with its opacity.
std::string hexColorCode(Color c, int alpha);
// The colour of "#rrggbb" (either letter case); nullopt for anything else.
std::optional<Color> colorOfHexCode(std::string_view code);

} // namespace tintlace
