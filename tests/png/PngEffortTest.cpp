// The compression effort of still pictures: every effort decodes to the same pixels, fast
// deflates the same rows otherwise, and the smallest is no larger than the others.
#include "PngTestSupport.h"

#include "png/PngStream.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

using namespace pngtest;

// Writes one still picture to memory with the system time off and each data chunk limited to
// idatSize bytes, 32768 unless the caller gives another size.
Bytes encode(const Bitmap& bitmap, const Bitmap* alpha, TPNGInterlaceType interlace,
             TPNGFilterType filter, PngEffort effort, int idatSize = 32768) {
    TPNGWriteStream writer;
    writer.UseSystemTime = false;
    writer.Interlace = interlace;
    writer.Filter = filter;
    writer.AlphaSource = alpha;
    writer.Effort = effort;
    writer.SetIDATSize(idatSize);
    MemorySink sink;
    writer.SaveToStream(&bitmap, &sink);
    return sink.bytes();
}

// Stripes and a few colours, as pictures of text have them: something to compress.
Bitmap stripes(int w, int h, PixelFormat format, std::mt19937& random) {
    // Palette pictures pass 8 and others 0 as the last argument to randomBitmap; then the bytes in
    // two of every three blocks, 5 bytes wide and 3 rows high, are replaced with x % 7.
    Bitmap b = randomBitmap(w, h, format, random, format == PixelFormat::pf8bit ? 8 : 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b.bytesPerLine(); ++x)
            if ((x / 5 + y / 3) % 3 != 0)
                b.scanLine(y)[x] = static_cast<std::uint8_t>(x % 7);
    return b;
}

TEST(PngEffort, EveryEffortDecodesToTheSamePixelsAndSmallestIsSmallest) {
    struct Case {
        const char* name;
        PixelFormat format;
        bool alpha;
        TPNGInterlaceType interlace;
        TPNGFilterType filter;
    };
    const Case cases[] = {
        {"24-bit, Adam7, no filter (the export)", PixelFormat::pf24bit, false, gptAdam7, gpfNone},
        {"32-bit with alpha, adaptive", PixelFormat::pf32bit, true, gptNone, gpfJust},
        {"8-bit palette, Paeth", PixelFormat::pf8bit, false, gptNone, gpfPaeth},
    };
    std::mt19937 random(21);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap image = stripes(40, 24, c.format, random);
        const Bitmap alpha = stripes(40, 24, PixelFormat::pf8bit, random);
        const Bitmap* a = c.alpha ? &alpha : nullptr;
        const Expected expected = expectedImage(image, a, false);
        // Indexing by the effort's integer value relies on Fast, Normal and Smallest converting to
        // 0, 1 and 2; the checks below read the sizes by those indices.
        std::size_t sizes[3] = {};
        for (const PngEffort effort : {PngEffort::Fast, PngEffort::Normal, PngEffort::Smallest}) {
            // Small data chunks: the whole stream must be split as the streaming one is.
            const Bytes file = encode(image, a, c.interlace, c.filter, effort, 256);
            EXPECT_TRUE(decodeWithLibpng(file).rows == expected.rows)
                << "effort " << static_cast<int>(effort);
            // Every chunk, headers and IEND included, must keep within the 256-byte limit at every
            // effort.
            for (const Chunk& chunk : parseChunks(file))
                EXPECT_LE(chunk.data.size(), 256u);
            sizes[static_cast<int>(effort)] = file.size();
        }
        // Smallest may tie with the other efforts but never be larger than either.
        EXPECT_LE(sizes[2], sizes[1]);
        EXPECT_LE(sizes[2], sizes[0]);
    }
}

TEST(PngEffort, FastDeflatesTheRowsOfNormalOtherwise) {
    std::mt19937 random(22);
    const Bitmap image = stripes(33, 20, PixelFormat::pf24bit, random);
    const Bytes normal = encode(image, nullptr, gptAdam7, gpfNone, PngEffort::Normal);
    const Bytes fast = encode(image, nullptr, gptAdam7, gpfNone, PngEffort::Fast);
    // The compressed streams differ while their inflated bytes match: fast deflates the same
    // filtered, interlaced rows in another way.
    EXPECT_NE(idatStream(parseChunks(fast)), idatStream(parseChunks(normal)));
    EXPECT_EQ(inflateAll(idatStream(parseChunks(fast))),
              inflateAll(idatStream(parseChunks(normal))));
}

} // namespace
} // namespace tintlace
