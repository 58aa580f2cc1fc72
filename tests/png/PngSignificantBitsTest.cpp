// The sBIT chunk from the graphic's SignificantBits: every value it writes must lie in 1..8
// (the sample depth of every output that carries an sBIT), or a decoder rejects the chunk.
#include "PngTestSupport.h"

#include "png/PngGraphic.h"

#include <gtest/gtest.h>

#include <array>

namespace tintlace {
namespace {

using namespace pngtest;

struct SbitCase {
    const char* name;
    PixelFormat format;
    bool alpha;
    std::array<std::uint8_t, 4> bits;
};

// Encodes a small picture of the case and reads it back with libpng.
struct Encoded {
    std::vector<Chunk> chunks;
    Decoded decoded;
};

Encoded encode(const SbitCase& c) {
    Bitmap bitmap(5, 3, c.format);
    if (storageBits(c.format) <= 8)
        bitmap.setPalette(Palette(2, PaletteEntry{10, 20, 30, 0}));
    Bitmap alpha(5, 3, PixelFormat::pf8bit);
    TPNGGraphic png;
    png.SetImage(&bitmap);
    png.SetABmp(&alpha);
    png.UseAlpha = c.alpha;
    png.SignificantBits = c.bits;
    MemorySink sink;
    png.SaveToStream(sink);
    return {parseChunks(sink.bytes()), decodeWithLibpng(sink.bytes())};
}

TEST(PngSignificantBits, ValidValuesAreWrittenForTheChannelsTheFileHas) {
    struct Valid {
        SbitCase c;
        Bytes written;
    };
    const Valid cases[] = {
        {{"RGB", PixelFormat::pf24bit, false, {8, 7, 6, 0}}, {8, 7, 6}},
        {{"RGBA", PixelFormat::pf32bit, true, {1, 2, 3, 4}}, {1, 2, 3, 4}},
        {{"palette", PixelFormat::pf8bit, false, {5, 5, 5, 5}}, {5, 5, 5}},
    };
    for (const Valid& v : cases) {
        SCOPED_TRACE(v.c.name);
        const Encoded e = encode(v.c);
        const Chunk* sbit = findChunk(e.chunks, "sBIT");
        ASSERT_NE(sbit, nullptr);
        EXPECT_EQ(sbit->data, v.written);
        EXPECT_TRUE(e.decoded.warnings.empty());
    }
}

// Found by fuzz_png: a value of 0 or above 8 among the channels written gives an sBIT chunk
// that libpng reports as invalid: the encoder leaves such an sBIT out.
TEST(PngSignificantBits, ValuesOutsideOneToEightWriteNoChunk) {
    const SbitCase cases[] = {
        {"RGB with a zero", PixelFormat::pf24bit, false, {0, 8, 8, 0}},
        {"RGB above 8", PixelFormat::pf24bit, false, {9, 8, 8, 0}},
        {"RGBA without alpha bits", PixelFormat::pf32bit, true, {8, 8, 8, 0}},
        {"palette with a zero", PixelFormat::pf4bit, false, {8, 0, 8, 0}},
    };
    for (const SbitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Encoded e = encode(c);
        EXPECT_EQ(findChunk(e.chunks, "sBIT"), nullptr);
        EXPECT_TRUE(e.decoded.warnings.empty());
    }
}

} // namespace
} // namespace tintlace
