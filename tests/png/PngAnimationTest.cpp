// The animation chunks of the writer: where they stand, and frames that do not fit the first.
#include "PngTestSupport.h"

#include "png/PngStream.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

using namespace pngtest;

TEST(PngAnimation, ChunksFollowTheDefaultImageWithOneControlAndItsDataPerFrame) {
    std::mt19937 random(7);
    const Bitmap first = randomBitmap(5, 4, PixelFormat::pf24bit, random);
    const Bitmap second = randomBitmap(5, 4, PixelFormat::pf24bit, random);
    TPNGAnimation animation;
    animation.Frames = {{&second, nullptr}, {&first, nullptr}};
    TPNGWriteStream writer;
    writer.UseSystemTime = false;
    writer.Interlace = gptAdam7;
    writer.SetIDATSize(256);
    writer.Animation = &animation;
    MemorySink sink;
    writer.SaveToStream(&first, &sink);
    EXPECT_EQ(chunkTypes(parseChunks(sink.bytes())),
              (std::vector<std::string>{"IHDR", "acTL", "tEXt", "tpNg", "fcTL", "IDAT", "fcTL",
                                        "fdAT", "fcTL", "fdAT", "IEND"}));
    EXPECT_EQ(decodeWithLibpng(sink.bytes()).rows, expectedImage(first, nullptr, false).rows);
}

TEST(PngAnimation, AFrameThatDoesNotFitTheFirstIsRefusedBeforeAnyByte) {
    std::mt19937 random(8);
    const Bitmap first = randomBitmap(5, 4, PixelFormat::pf24bit, random);
    const Bitmap wider = randomBitmap(6, 4, PixelFormat::pf24bit, random);
    const Bitmap deeper = randomBitmap(5, 4, PixelFormat::pf32bit, random);
    const Bitmap alpha = randomBitmap(5, 4, PixelFormat::pf8bit, random);
    const TPNGAnimation::Frame misfits[] = {
        {&wider, nullptr}, {&deeper, nullptr}, {&first, &alpha}, {nullptr, nullptr}};
    for (const TPNGAnimation::Frame& misfit : misfits) {
        TPNGAnimation animation;
        animation.Frames = {misfit};
        TPNGWriteStream writer;
        writer.Animation = &animation;
        MemorySink sink;
        EXPECT_THROW(writer.SaveToStream(&first, &sink), EPNGError);
        EXPECT_TRUE(sink.bytes().empty());
    }
}

} // namespace
} // namespace tintlace
