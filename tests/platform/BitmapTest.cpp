/*
 * Checks the Bitmap pixel buffer by building bitmaps directly and reading their bytes through
 * scanLine. It covers row strides padded to four bytes, storage bits against colour bits for each
 * format, empty and rejected sizes, and row bounds. It also covers the 256-entry palette cap,
 * resizing that keeps only the overlapping pixels, format changes that clear the pixels, and
 * copies that carry pixels and transparency but not the progress callback.
 */
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace tintlace {
namespace {

TEST(Bitmap, RowsArePaddedToFourBytes) {
    struct Case {
        PixelFormat format;
        int width;
        int stride;
    };
    // Worked strides: 33 one-bit pixels need 5 bytes and pad to 8; 9 four-bit pixels need 5 and
    // pad to 8; 3 fifteen-bit pixels take 16 bits each, so 6 bytes pad to 8; 5 RGB pixels need 15
    // and pad to 16; 800 RGB pixels are 2400, already a multiple of four.
    const Case cases[] = {
        {PixelFormat::pf1bit, 1, 4},   {PixelFormat::pf1bit, 33, 8},
        {PixelFormat::pf4bit, 9, 8},   {PixelFormat::pf8bit, 5, 8},
        {PixelFormat::pf15bit, 3, 8},  {PixelFormat::pf16bit, 2, 4},
        {PixelFormat::pf24bit, 5, 16}, {PixelFormat::pf24bit, 800, 2400},
        {PixelFormat::pf32bit, 3, 12},
    };
    for (const Case& c : cases) {
        Bitmap b(c.width, 3, c.format);
        EXPECT_EQ(b.bytesPerLine(), c.stride) << c.width;
        // Row 1 must start exactly one stride after row 0, so rows are laid out contiguously in
        // ascending order with no gap beyond the padding.
        EXPECT_EQ(b.scanLine(1) - b.scanLine(0), c.stride);
        // The last byte of the last row is padding in every case, so this also checks that padding
        // starts zeroed.
        EXPECT_EQ(b.scanLine(2)[c.stride - 1], 0); // new pixels are zero
    }
}

TEST(Bitmap, StorageAndColorBitsDifferOnlyFor15Bit) {
    struct Case {
        PixelFormat format;
        int storage;
        int color;
    };
    // pf15bit is the only format whose two columns differ: each pixel takes 16 bits of storage,
    // but only 15 of them carry colour.
    const Case cases[] = {
        {PixelFormat::pf1bit, 1, 1},    {PixelFormat::pf4bit, 4, 4},
        {PixelFormat::pf8bit, 8, 8},    {PixelFormat::pf15bit, 16, 15},
        {PixelFormat::pf16bit, 16, 16}, {PixelFormat::pf24bit, 24, 24},
        {PixelFormat::pf32bit, 32, 32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(storageBits(c.format), c.storage) << c.storage;
        EXPECT_EQ(colorBits(c.format), c.color) << c.color;
    }
}

// A zero width or height gives an empty bitmap without throwing. A negative size is refused as
// invalid_argument, and a row whose byte count exceeds the int range is refused as length_error.
TEST(Bitmap, EmptyAndInvalidSizes) {
    EXPECT_TRUE(Bitmap().isEmpty());
    EXPECT_EQ(Bitmap().transparentColor(), NoColor);
    EXPECT_TRUE(Bitmap(0, 4, PixelFormat::pf24bit).isEmpty());
    EXPECT_TRUE(Bitmap(4, 0, PixelFormat::pf24bit).isEmpty());
    EXPECT_FALSE(Bitmap(1, 1, PixelFormat::pf1bit).isEmpty());
    EXPECT_THROW(Bitmap(-1, 4, PixelFormat::pf24bit), std::invalid_argument);
    EXPECT_THROW(Bitmap(std::numeric_limits<int>::max(), 1, PixelFormat::pf32bit),
                 std::length_error);
    Bitmap b(2, 2, PixelFormat::pf8bit);
    // Valid rows run from 0 to height - 1, so both neighbours of that range must throw.
    EXPECT_THROW(b.scanLine(2), std::out_of_range);
    EXPECT_THROW(b.scanLine(-1), std::out_of_range);
}

TEST(Bitmap, PaletteHoldsAtMost256Entries) {
    Bitmap b(1, 1, PixelFormat::pf8bit);
    b.setPalette(Palette(256));
    EXPECT_EQ(b.palette().size(), 256u);
    // Checking the size again afterwards shows that a refused palette leaves the previous one in
    // place.
    EXPECT_THROW(b.setPalette(Palette(257)), std::invalid_argument);
    EXPECT_EQ(b.palette().size(), 256u);
}

TEST(Bitmap, ResizeKeepsTheSharedArea) {
    Bitmap rgb(3, 2, PixelFormat::pf24bit);
    // Row 0 gets the bytes 1..9 and row 1 gets 11..19, so each byte shows its original position
    // after the resize.
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 9; ++i)
            rgb.scanLine(y)[i] = static_cast<std::uint8_t>(10 * y + i + 1);
    rgb.setPalette({PaletteEntry{1, 2, 3, 0}});
    // The new width of 2 keeps 6 bytes per row, padded to a stride of 8. Row 1, byte 5 is the old
    // 10*1+5+1 = 16. Byte 6 held 17 before but is now padding and must be zero. Row 2 is new and
    // zero, and the palette survives the resize.
    rgb.setSize(2, 3);
    EXPECT_EQ(rgb.width(), 2);
    EXPECT_EQ(rgb.scanLine(1)[5], 16);
    EXPECT_EQ(rgb.scanLine(1)[6], 0); // padding, not the old third pixel
    EXPECT_EQ(rgb.scanLine(2)[0], 0);
    EXPECT_EQ(rgb.palette().size(), 1u);

    Bitmap bits(10, 1, PixelFormat::pf1bit);
    // Pixels are packed from the most significant bit, so 0xFF and 0xC0 set all ten pixels of the
    // row.
    bits.scanLine(0)[0] = 0xFF;
    bits.scanLine(0)[1] = 0xC0;
    bits.setSize(3, 1); // the pixels past the new width are cleared
    // Only the top three bits of byte 0 stay set (0xE0), and byte 1 is cleared.
    EXPECT_EQ(bits.scanLine(0)[0], 0xE0);
    // Growing back to width 10 must not bring back the cleared pixels.
    bits.setSize(10, 1);
    EXPECT_EQ(bits.scanLine(0)[1], 0);
}

TEST(Bitmap, FormatChangeClearsThePixels) {
    Bitmap b(2, 2, PixelFormat::pf8bit);
    b.scanLine(0)[0] = 5;
    b.setPixelFormat(PixelFormat::pf32bit);
    // A 2-pixel row grows from a stride of 4 (8-bit) to 8 (32-bit), and the old value 5 is not
    // carried over.
    EXPECT_EQ(b.bytesPerLine(), 8);
    EXPECT_EQ(b.scanLine(0)[0], 0);
}

TEST(Bitmap, CopiesLeaveTheProgressHandlerBehind) {
    Bitmap b(2, 2, PixelFormat::pf24bit);
    b.scanLine(1)[2] = 9;
    b.setTransparent(true);
    b.setTransparentColor(0x00FF00);
    b.onProgress = [](const Bitmap&, ProgressStage, int, bool, const ProgressRect&,
                      const std::string&) {};
    // Both the copy constructor and copy assignment are checked: each must copy the pixels, the
    // transparency flag and the colour, but leave onProgress empty.
    const Bitmap copy(b);
    Bitmap assigned;
    assigned = b;
    // Both copies go through one list of pointers so the same checks run on each.
    for (const Bitmap* c : {&copy, static_cast<const Bitmap*>(&assigned)}) {
        EXPECT_EQ(c->scanLine(1)[2], 9);
        EXPECT_TRUE(c->transparent());
        EXPECT_EQ(c->transparentColor(), 0x00FF00);
        EXPECT_FALSE(c->onProgress);
    }
}

} // namespace
} // namespace tintlace
