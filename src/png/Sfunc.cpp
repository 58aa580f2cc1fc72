/*
 * Helpers for rows and palettes. They give row byte sizes, copy a palette into an RGB table and
 * look up an entry's colour. They also find the nearest palette colour by the sum of absolute
 * channel differences, read from a table of absolute values.
 */
#include "png/Sfunc.h"

#include <algorithm>

namespace tintlace {

namespace {
constexpr std::array<std::uint8_t, 512> makeAbsTable() {
    std::array<std::uint8_t, 512> table{};
    for (int i = 0; i < 512; ++i)
        table[i] = static_cast<std::uint8_t>(i < 256 ? i : (i == 256 ? 0 : 512 - i));
    return table;
}
} // namespace

const std::array<std::uint8_t, 512> abs256tbl = makeAbsTable();

int GetLineSize(int width, int bits) {
    // Computed in 64 bits and rounded up to whole bytes, then to a multiple of 4: width 10 at 4
    // bits gives 5 bytes, stored as 8.
    const std::int64_t bytes = (static_cast<std::int64_t>(width) * bits + 7) >> 3;
    return static_cast<int>((bytes + 3) & ~std::int64_t{3});
}

int GetPaletteColorTable(const Palette& palette, TPalRGBTable& table) {
    // Copies no more entries than the table holds and returns how many it copied.
    const int count = static_cast<int>(std::min<std::size_t>(palette.size(), table.size()));
    for (int i = 0; i < count; ++i) {
        table[i].rgbBlue = palette[i].blue;
        table[i].rgbGreen = palette[i].green;
        table[i].rgbRed = palette[i].red;
        table[i].rgbReserved = 0;
    }
    return count;
}

Color GetPaletteColor(const Palette& palette, int index) {
    // An index outside the palette or above 255 gives NoColor.
    if (index < 0 || index >= static_cast<int>(palette.size()) || index >= 256)
        return NoColor;
    const PaletteEntry& e = palette[index];
    return makeColor(e.red, e.green, e.blue);
}

int GetNearestPaletteIndex(const Palette& palette, Color color) {
    const int count = static_cast<int>(std::min<std::size_t>(palette.size(), 256));
    // An empty palette gives -1; only the first 256 entries are searched.
    if (count <= 0)
        return -1;
    return GetNearestPaletteEntryIndex(palette.data(), color, count);
}

int GetNearestPaletteEntryIndex(const PaletteEntry* entries, Color color, int count) {
    const int red = colorRed(color);
    const int green = colorGreen(color);
    const int blue = colorBlue(color);
    // The starting best exceeds any possible distance (at most 3 x 255), so the first entry always
    // sets it. An exact match returns at once, ties keep the earlier index, and a count of 0 gives
    // 0.
    int best = 16777216;
    int bestIndex = 0;
    for (int i = 0; i < count; ++i) {
        const int distance = abs256tbl[(entries[i].blue - blue) & 511] +
                             abs256tbl[(entries[i].red - red) & 511] +
                             abs256tbl[(entries[i].green - green) & 511];
        if (distance == 0)
            return i;
        if (distance < best) {
            best = distance;
            bestIndex = i;
        }
    }
    return bestIndex;
}

} // namespace tintlace
