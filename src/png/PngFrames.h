#pragma once
// The frames of an animated PNG stored as what changed: each frame after the first is
// compared with the one before it, and of the ways to store it (the whole frame, the box of
// changed pixels, or that box with the unchanged pixels transparent over the frame before)
// the one that deflates smallest is written, with the row filters that make it so.
#include "png/PngDeflate.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tintlace {

// Pixels in the layout of PNG image data without the filter bytes: `height` rows of
// width * bpp bytes (bpp 1..4 bytes a pixel; with alpha, it is the last byte of a pixel).
struct PngPixels {
    int width = 0;
    int height = 0;
    int bpp = 0;
    std::vector<std::uint8_t> bytes;

    PngPixels() = default;
    PngPixels(int w, int h, int bytesPerPixel);
    std::size_t rowBytes() const { return static_cast<std::size_t>(width) * bpp; }
    std::uint8_t* row(int y) { return bytes.data() + rowBytes() * y; }
    const std::uint8_t* row(int y) const { return bytes.data() + rowBytes() * y; }
};

struct PngFrameBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PngFrameBox&) const = default;
};

// The smallest box holding every pixel where `current` differs from `previous` (the same
// size); nullopt when no pixel differs.
std::optional<PngFrameBox> changedBox(const PngPixels& previous, const PngPixels& current);

// The pixels of `box`, into `out` (whose memory is reused).
void cropPixels(const PngPixels& image, const PngFrameBox& box, PngPixels& out);

// The pixels of `box` with every pixel that equals `previous` cleared to transparent black, for
// blending over the frame before, into `out`. False when the pixels have no alpha (bpp 2 or 4)
// or a changed pixel is not fully opaque: blending it would mix it with the pixel below.
bool pixelsOverPrevious(const PngPixels& previous, const PngPixels& current, const PngFrameBox& box,
                        PngPixels& out);

// How the rows of a frame are filtered: one type for every row, or a choice per row.
enum class PngRowFilters : std::uint8_t { None, Sub, Up, Paeth, PerRow };

// The rows, each behind its filter-type byte, into `out`. PerRow leaves rows of few colours
// unfiltered and gives the others the filter whose residuals are smallest.
void filterPixels(const PngPixels& image, PngRowFilters filters, std::vector<std::uint8_t>& out);

// One frame as it is written: where it goes, whether it blends over the frame before, and its
// zlib stream.
struct EncodedFrame {
    PngFrameBox box;
    bool blendOver = false;
    std::vector<std::uint8_t> data;
};

// Memory kept from frame to frame: frames of a long text at 3x are megabytes each, and fresh
// memory for every frame would cost more than filling it.
struct FrameScratch {
    PngPixels region, over, sample;
    std::vector<std::uint8_t> rows;
};

// The smallest of the ways to store `current` after `previous`, each tried with several
// row filters on a sample, its data deflated at `effort`, into `frame`. A frame equal to the
// one before is one pixel that changes nothing.
void encodeFrameChange(const PngPixels& previous, const PngPixels& current, PngEffort effort,
                       FrameScratch& scratch, EncodedFrame& frame);

} // namespace tintlace
