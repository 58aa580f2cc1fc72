// Randomized differential test: random bitmaps and settings, each file read back by libpng.
// The normal run uses fixed seeds; set TINTLACE_PNG_RANDOM_RUNS to a larger number (and
// TINTLACE_PNG_RANDOM_SEED to start elsewhere) for a longer search.
#include "PngTestSupport.h"

#include "png/PngStream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace tintlace {
namespace {

using namespace pngtest;

// Reads an integer setting from the environment. An unset or empty variable gives the fallback;
// any other text goes through atoi as it stands, so text that is not a number gives 0.
int envNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// Both ends are inclusive: pick(random, 0, 6) returns one of seven values, one for each entry of
// the formats array.
int pick(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Draws 0..3. Case 0 (one time in four) gives NoColor. Case 1 gives a fixed top byte over an index
// drawn below paletteSize, but only when there is a palette; with no palette it falls through to
// the default. Cases 2 and 3 give a random 24-bit value. So with a palette the odds are 1/4, 1/4
// and 1/2; without one they are 1/4 NoColor and 3/4 random.
Color randomColor(std::mt19937& random, int paletteSize) {
    switch (pick(random, 0, 3)) {
    case 0:
        return NoColor;
    case 1:
        if (paletteSize > 0)
            return 0x01000000 | pick(random, 0, paletteSize - 1);
        [[fallthrough]];
    default:
        return static_cast<Color>(random() & 0xFFFFFF);
    }
}

// Each seed drives its own generator. To replay a failing case alone, set the seed variable to the
// seed shown in the trace and the run count to 1.
TEST(PngRandom, RandomBitmapsAndSettingsRoundTrip) {
    const int runs = envNumber("TINTLACE_PNG_RANDOM_RUNS", 1000);
    const int first = envNumber("TINTLACE_PNG_RANDOM_SEED", 1);
    const PixelFormat formats[] = {PixelFormat::pf1bit,  PixelFormat::pf4bit,  PixelFormat::pf8bit,
                                   PixelFormat::pf15bit, PixelFormat::pf16bit, PixelFormat::pf24bit,
                                   PixelFormat::pf32bit};
    // Every draw below comes from this seed's generator in a fixed order. Adding, removing or
    // reordering a pick changes the bitmap and settings of every seed after that point.
    for (int seed = first; seed < first + runs; ++seed) {
        std::mt19937 random(static_cast<unsigned>(seed));
        const PixelFormat format = formats[pick(random, 0, 6)];
        const int bits = storageBits(format);
        // One run in ten is large, up to 300x120. The others stay within 40x40, so most runs are
        // quick.
        const bool large = pick(random, 0, 9) == 0;
        const int w = pick(random, 1, large ? 300 : 40);
        const int h = pick(random, 1, large ? 120 : 40);
        const bool gray = pick(random, 0, 2) == 0;
        int paletteSize = 0;
        // Only indexed formats (storageBits of 8 or less) get a palette. One time in four its size
        // is anything from 1 to 256, even past 1 << bits. Otherwise its size fits the depth: for 4
        // bits it is 1..16.
        if (bits <= 8)
            paletteSize =
                pick(random, 0, 3) == 0 ? pick(random, 1, 256) : pick(random, 1, 1 << bits);
        Bitmap bitmap = randomBitmap(w, h, format, random, paletteSize);
        // A quarter of the grey indexed runs drop the palette after the fill. expectedImage then
        // keeps each raw index as the grey sample.
        if (bits <= 8 && gray && pick(random, 0, 3) == 0)
            bitmap.setPalette({});

        // The alpha bitmap is used only when it matches the image: sometimes it does not.
        const int alphaKind = pick(random, 0, 3);
        // alphaKind 0 gives no alpha. Kind 1 is an 8-bit bitmap of the same size, kind 2 is one
        // column too wide, and kind 3 is the right size but 24-bit. Only kind 1 reaches
        // expectedImage, so for kinds 2 and 3 the file must come out exactly as if there were no
        // alpha.
        Bitmap alpha;
        if (alphaKind == 1)
            alpha = randomBitmap(w, h, PixelFormat::pf8bit, random);
        else if (alphaKind == 2)
            alpha = randomBitmap(w + 1, h, PixelFormat::pf8bit, random);
        else if (alphaKind == 3)
            alpha = randomBitmap(w, h, PixelFormat::pf24bit, random);

        TPNGWriteStream writer;
        writer.GrayScale = gray;
        writer.AlphaSource = alphaKind != 0 ? &alpha : nullptr;
        writer.Filter = static_cast<TPNGFilterType>(pick(random, 0, 7));
        writer.Interlace = pick(random, 0, 1) ? gptAdam7 : gptNone;
        // Half the runs pick IDAT sizes of 256..2000. That splits even small images over several
        // IDAT chunks, which the size check at the end then covers.
        writer.SetIDATSize(pick(random, 0, 1) ? pick(random, 256, 2000)
                                              : pick(random, 256, 100000));
        writer.CompressLevel = pick(random, -2, 11);
        writer.BGColor = randomColor(random, static_cast<int>(bitmap.palette().size()));
        writer.TransColor = randomColor(random, static_cast<int>(bitmap.palette().size()));
        writer.Gamma = pick(random, 0, 1) ? 0.45455 : 0;
        writer.Comment = pick(random, 0, 1) ? "random" : "";

        std::ostringstream what;
        what << "seed " << seed << ": " << formatName(format) << " " << w << "x" << h
             << (gray ? " grey" : "") << " alpha kind " << alphaKind << " filter "
             << int{writer.Filter} << (writer.Interlace ? " Adam7" : "") << " IDAT "
             << writer.GetIDATSize() << " level " << writer.CompressLevel << " palette "
             << bitmap.palette().size();
        // Attaches the seed and every drawn setting to each failure that follows in this
        // iteration.
        SCOPED_TRACE(what.str());

        MemorySink sink;
        writer.SaveToStream(&bitmap, &sink);
        const Decoded d = decodeWithLibpng(sink.bytes());
        const Expected e = expectedImage(bitmap, alphaKind == 1 ? &alpha : nullptr, gray);
        // The streamed message is built only when the assertion fails, and then warnings has at
        // least one element.
        ASSERT_TRUE(d.warnings.empty()) << d.warnings.front();
        ASSERT_EQ(d.colorType, e.colorType);
        ASSERT_EQ(d.bitDepth, e.bitDepth);
        ASSERT_EQ(d.rows, e.rows);
        const auto chunks = parseChunks(sink.bytes());
        ASSERT_EQ(chunks.back().type, "IEND");
        for (const Chunk& c : chunks) {
            // Only the chunk just before IEND is exempt, as the last, possibly short, IDAT. Every
            // other IDAT must hold exactly GetIDATSize bytes.
            if (c.type == "IDAT" && &c != &chunks[chunks.size() - 2]) {
                ASSERT_EQ(c.data.size(), static_cast<std::size_t>(writer.GetIDATSize()));
            }
        }
    }
}

} // namespace
} // namespace tintlace
