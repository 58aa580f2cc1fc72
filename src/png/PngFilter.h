#pragma once
// The five PNG row filters, the Paeth predictor they share, and the two measures the adaptive
// choice goes by.
#include <cstdint>

namespace tintlace {

// Filter-type bytes as they stand in front of every row of the image data.
enum PngFilterByte : std::uint8_t {
    pfbNone = 0,
    pfbSub = 1,
    pfbUp = 2,
    pfbAverage = 3,
    pfbPaeth = 4
};

// Of left (a), above (b) and upper left (c), the one nearest to a + b - c; ties prefer a, then b.
inline std::uint8_t PaethPredictor(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = p > a ? p - a : a - p;
    const int pb = p > b ? p - b : b - p;
    const int pc = p > c ? p - c : c - p;
    if (pa <= pb && pa <= pc)
        return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// Writes `type` to out[0] and the n bytes of `cur` filtered with it to out[1..n]. `prev` is
// the raw row above (zeros for the first row of a pass); bpp is bytes per pixel, at least 1.
// A type above 4 filters as type 0.
void FilterRow(int type, const std::uint8_t* cur, const std::uint8_t* prev, int n, int bpp,
               std::uint8_t* out);

// The cost the adaptive choice ranks a filtered row by, as libpng does: the sum of the n
// bytes' magnitudes read as signed differences, min(v, 256 - v). Small residuals deflate
// well; the filter-type byte is not counted.
std::uint64_t ResidualSum(const std::uint8_t* row, int n);

// Whether the n bytes of a row of bpp-byte pixels (bpp 1..4) hold few colours for their
// length: the row is one colour, or at most seven eighths of its colour changes (pixels unlike
// their left neighbour) bring a colour not seen before in the row. Flat backgrounds and
// anti-aliased text in a few colours are such rows: unfiltered, deflate finds their recurring
// pixel values, which prediction would turn into differences that no longer recur. Noise and
// smooth shading bring a new colour at nearly every change. Colours are told apart by a hash,
// one bit each in `seen`, scratch of `seenBytes` bytes, a power of two; with 8 bytes a pixel
// (the row uses no more) hash collisions hide less than 1 % of the colours.
bool RowHasFewColors(const std::uint8_t* row, int n, int bpp, std::uint8_t* seen, int seenBytes);

} // namespace tintlace
