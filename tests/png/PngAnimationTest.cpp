// The animation chunks of the writer: where they stand, frames that store what changed and
// decode, composed as a viewer composes them, to the frames given, and frames that do not fit
// the first.
#include "PngTestSupport.h"

#include "png/PngStream.h"

#include <algorithm>
#include <optional>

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

// A picture and the frames that follow it, each changing a box of the one before (with its
// alpha when it has one): the writer must store each so that, composed on the frames before
// it, it shows exactly the frame given.
struct MovingFrames {
    std::vector<Bitmap> images;
    std::vector<Bitmap> alphas; // empty, or one a frame: transparency, 0 = opaque

    TPNGAnimation animation() const {
        TPNGAnimation a;
        a.FrameCount = static_cast<int>(images.size()) - 1;
        a.FrameAt = [this](int k) {
            return TPNGAnimation::Frame{&images[k], alphas.empty() ? nullptr : &alphas[k]};
        };
        return a;
    }
};

// `count` frames of `format`: frame 0 drawn at random from few values (so that it deflates
// as pictures do), then in each further frame the pixels of a box moved, with values at
// random, drawn from few or opaque as `opaqueChanges` says; frame 2 repeats frame 1.
MovingFrames movingFrames(PixelFormat format, bool alpha, bool opaqueChanges, int count,
                          std::mt19937& random) {
    constexpr int w = 23, h = 17;
    MovingFrames frames;
    Bitmap first = randomBitmap(w, h, format, random, format == PixelFormat::pf8bit ? 16 : 0);
    const int bytes = first.bytesPerLine() / w;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < first.bytesPerLine(); ++x)
            first.scanLine(y)[x] =
                static_cast<std::uint8_t>(first.scanLine(y)[x] & (bytes == 1 ? 15 : 0xC0));
    frames.images.push_back(first);
    if (alpha) {
        Bitmap a = randomBitmap(w, h, PixelFormat::pf8bit, random);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                a.scanLine(y)[x] = static_cast<std::uint8_t>(a.scanLine(y)[x] % 3 * 127);
        frames.alphas.push_back(a);
    }
    for (int k = 1; k < count; ++k) {
        Bitmap image = frames.images.back();
        std::optional<Bitmap> a;
        if (alpha)
            a = frames.alphas.back();
        if (k != 2) {
            const int left = static_cast<int>(random() % (w - 4)),
                      top = static_cast<int>(random() % (h - 4));
            const int right = left + 1 + static_cast<int>(random() % 4),
                      bottom = top + 1 + static_cast<int>(random() % 4);
            for (int y = top; y < bottom; ++y) {
                for (int x = left * bytes; x < right * bytes; ++x)
                    if (random() % 2)
                        image.scanLine(y)[x] =
                            static_cast<std::uint8_t>(random() & (bytes == 1 ? 15 : 0xFF));
                if (a)
                    for (int x = left; x < right; ++x)
                        a->scanLine(y)[x] =
                            opaqueChanges ? 0 : static_cast<std::uint8_t>(random() % 3 * 100);
            }
        }
        frames.images.push_back(std::move(image));
        if (a)
            frames.alphas.push_back(std::move(*a));
    }
    return frames;
}

TEST(PngAnimation, EachFrameStoresWhatChangedAndComposesToTheFrameGiven) {
    struct Case {
        const char* name;
        PixelFormat format;
        bool alpha, opaqueChanges, grayScale;
    };
    const Case cases[] = {
        {"24-bit", PixelFormat::pf24bit, false, false, false},
        {"24-bit with alpha, opaque changes", PixelFormat::pf24bit, true, true, false},
        {"24-bit with alpha, changes of any alpha", PixelFormat::pf24bit, true, false, false},
        {"32-bit as grey with alpha", PixelFormat::pf32bit, true, true, true},
        {"8-bit palette", PixelFormat::pf8bit, false, false, false},
    };
    std::mt19937 random(11);
    for (const Case& c : cases)
        for (const PngEffort effort : {PngEffort::Fast, PngEffort::Normal, PngEffort::Smallest}) {
            SCOPED_TRACE(std::string(c.name) + ", effort " +
                         std::to_string(static_cast<int>(effort)));
            const MovingFrames frames = movingFrames(c.format, c.alpha, c.opaqueChanges, 6, random);
            const TPNGAnimation animation = frames.animation();
            TPNGWriteStream writer;
            writer.UseSystemTime = false;
            writer.GrayScale = c.grayScale;
            writer.Effort = effort;
            writer.SetIDATSize(256);
            writer.AlphaSource = c.alpha ? &frames.alphas[0] : nullptr;
            writer.Animation = &animation;
            MemorySink sink;
            writer.SaveToStream(&frames.images[0], &sink);

            const ParsedAnimation parsed = parseAnimation(sink.bytes());
            ASSERT_EQ(parsed.frameCount, 6u);
            const std::vector<Decoded> shown = composedFrames(parsed);
            ASSERT_EQ(shown.size(), 6u);
            // True colour without alpha gains an opaque alpha channel, which lets frames
            // leave pixels transparent over the frame before.
            Bitmap opaque(23, 17, PixelFormat::pf8bit);
            for (int y = 0; y < 17; ++y)
                std::fill_n(opaque.scanLine(y), 23, 0);
            const bool trueColour = c.format != PixelFormat::pf8bit;
            for (int k = 0; k < 6; ++k) {
                const Bitmap* alpha =
                    c.alpha ? &frames.alphas[k] : (trueColour ? &opaque : nullptr);
                EXPECT_TRUE(shown[k].rows ==
                            expectedImage(frames.images[k], alpha, c.grayScale).rows)
                    << "frame " << k;
            }
            EXPECT_EQ(parsed.controls[2].width * parsed.controls[2].height, 1u)
                << "a frame like the one before is one pixel";
            EXPECT_LT(parsed.controls[1].width * parsed.controls[1].height, 23u * 17u)
                << "a frame that changed a box stores less than the whole";
        }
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
