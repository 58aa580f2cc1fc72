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
    const std::vector<TPNGAnimation::Frame> frames = {{&second, nullptr}, {&first, nullptr}};
    std::vector<int> asked;
    TPNGAnimation animation;
    animation.FrameCount = 2;
    animation.FrameAt = [&](int k) {
        asked.push_back(k);
        return frames[k - 1];
    };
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
    EXPECT_EQ(asked, (std::vector<int>{1, 2})) << "each frame is asked for once, in order";
}

// The frames come one at a time, so a misfit is found when its turn comes; the files are
// written through a temporary, so what was written before it never becomes a picture.
TEST(PngAnimation, AFrameThatDoesNotFitTheFirstIsRefused) {
    std::mt19937 random(8);
    const Bitmap first = randomBitmap(5, 4, PixelFormat::pf24bit, random);
    const Bitmap wider = randomBitmap(6, 4, PixelFormat::pf24bit, random);
    const Bitmap deeper = randomBitmap(5, 4, PixelFormat::pf32bit, random);
    const Bitmap alpha = randomBitmap(5, 4, PixelFormat::pf8bit, random);
    const TPNGAnimation::Frame misfits[] = {
        {&wider, nullptr}, {&deeper, nullptr}, {&first, &alpha}, {nullptr, nullptr}};
    for (const TPNGAnimation::Frame& misfit : misfits) {
        TPNGAnimation animation;
        animation.FrameCount = 2;
        animation.FrameAt = [&](int k) { return k == 1 ? TPNGAnimation::Frame{&first} : misfit; };
        TPNGWriteStream writer;
        writer.Animation = &animation;
        MemorySink sink;
        EXPECT_THROW(writer.SaveToStream(&first, &sink), EPNGError);
    }
}

} // namespace
} // namespace tintlace
