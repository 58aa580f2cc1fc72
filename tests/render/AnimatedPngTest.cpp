// The animated PNG of a design, read back frame by frame: libpng sees the still picture as the
// default image, every frame k, composed on the frames before it, is the picture of the design
// with its colours moved k steps, and pngcheck and Pillow (when installed) read the same file.
#include "png/PngTestSupport.h"

#include "design/DesignOutputs.h"
#include "render/PictureRender.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tintlace {
namespace {

using namespace pngtest;

// The picture of the design as a still, with its colours moved `frame` steps.
Picture pictureOfFrame(const Design& design, int frame) {
    // The picture is dereferenced without a check, so every design used here must render to a
    // picture.
    return *renderFramePicture(design, frame);
}

// An animation is written with alpha, opaque pictures too (so that frames can leave unchanged
// pixels transparent).
void expectPicture(const Decoded& decoded, const Picture& picture) {
    Bitmap opaque(picture.rgb.width(), picture.rgb.height(), PixelFormat::pf8bit);
    for (int y = 0; y < opaque.height(); ++y)
        std::fill_n(opaque.scanLine(y), opaque.width(), 0);
    const Bitmap* alpha = picture.transparency ? &*picture.transparency : &opaque;
    const Expected e = expectedImage(picture.rgb, alpha, false);
    ASSERT_EQ(decoded.width, picture.rgb.width());
    ASSERT_EQ(decoded.height, picture.rgb.height());
    ASSERT_EQ(decoded.colorType, e.colorType);
    EXPECT_TRUE(decoded.rows == e.rows);
}

Design movingDesign(bool transparent, int scale) {
    Design d;
    d.text = "Moving colours";
    d.picture.transparent = transparent;
    d.picture.scale = scale;
    // Twelve frames, each shown 80 ms, which the test reads back as a delay of 80/1000.
    d.animation = {true, 12, 80};
    return settledDesign(d);
}

TEST(AnimatedPng, EveryFrameIsTheDesignMovedByItsStepsAndTheDefaultImageIsTheStill) {
    // One opaque case at 1x and one transparent case at 2x, so both sources of alpha in
    // expectPicture and a scaled picture are covered.
    for (const auto& [transparent, scale] : {std::pair{false, 1}, std::pair{true, 2}}) {
        SCOPED_TRACE(std::string(transparent ? "transparent" : "opaque") + " at " +
                     std::to_string(scale) + "x");
        const Design design = movingDesign(transparent, scale);
        MemorySink sink;
        encodeAnimatedPng(design, sink);
        const Bytes file = sink.bytes();

        // The default image is the one a reader without animation support shows, and it must be
        // the still.
        expectPicture(decodeWithLibpng(file), *renderPicture(design));

        const ParsedAnimation parsed = parseAnimation(file);
        EXPECT_EQ(parsed.frameCount, 12u);
        // A play count of 0 means the animation loops without end.
        EXPECT_EQ(parsed.plays, 0u) << "loops forever";
        ASSERT_EQ(parsed.frames.size(), 12u);
        // Each frame applied over the frames before it, so shown[k] is what a viewer displays at
        // frame k.
        const std::vector<Decoded> shown = composedFrames(parsed);
        std::size_t stored = 0;
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE("frame " + std::to_string(k));
            const FrameControl& c = parsed.controls[k];
            EXPECT_EQ(std::vector<int>({c.delayNumerator, c.delayDenominator}),
                      std::vector<int>({80, 1000}));
            expectPicture(shown[k], pictureOfFrame(design, k));
            stored += parsed.frames[k].size();
        }
        EXPECT_NE(shown[0].rows, shown[1].rows) << "the colours move";
        // The first frame serves as the size of a whole frame: twelve whole frames would total at
        // least 12 times it, so a smaller total shows that later frames store less.
        EXPECT_LT(stored, 12 * parsed.frames[0].size()) << "frames store what changed";
    }
}

// Pillow's frames, as RGBA bytes, one file each in `dir`; false when no python3 has Pillow.
bool readWithPillow(const QString& png, const QTemporaryDir& dir, int& frameCount) {
    // Prints the frame count, then writes each frame, converted to RGBA, as raw bytes to
    // frame<k>.rgba in the folder given as the second argument.
    const char* script = R"(import sys
from PIL import Image
im = Image.open(sys.argv[1])
print(im.n_frames)
for k in range(im.n_frames):
    im.seek(k)
    open('%s/frame%d.rgba' % (sys.argv[2], k), 'wb').write(im.convert('RGBA').tobytes())
)";
    // The first interpreter that exits normally with code 0 wins; without Pillow the import fails,
    // the exit code is not 0, and the next one is tried.
    for (const QString python : {"python3", "/usr/bin/python3"}) {
        QProcess process;
        process.start(python, {"-c", script, png, dir.path()});
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
            process.exitCode() == 0) {
            // The script prints nothing but the count, so the whole trimmed output is the number.
            frameCount = process.readAllStandardOutput().trimmed().toInt();
            return true;
        }
    }
    return false;
}

TEST(AnimatedPng, PngcheckAndPillowReadTheSameFrames) {
    const Design design = movingDesign(true, 1);
    QTemporaryDir dir;
    const QString png = dir.filePath("moving.png");
    // Written to a real file, since pngcheck and Pillow read it from disk.
    writeAnimatedPng(design, png.toStdString());

    // Set by whichever tool ran; the test skips only when neither did.
    bool checked = false;
    if (const QString pngcheck = QStandardPaths::findExecutable("pngcheck"); !pngcheck.isEmpty()) {
        QProcess process;
        process.start(pngcheck, {"-v", png});
        ASSERT_TRUE(process.waitForFinished(60000));
        const std::string output = process.readAllStandardOutput().toStdString();
        EXPECT_EQ(process.exitCode(), 0) << output;
        EXPECT_NE(output.find("No errors detected"), std::string::npos) << output;
        checked = true;
    }
    int frameCount = 0;
    if (readWithPillow(png, dir, frameCount)) {
        ASSERT_EQ(frameCount, 12);
        for (int k = 0; k < frameCount; ++k) {
            std::ifstream in(dir.filePath(QString("frame%1.rgba").arg(k)).toStdString(),
                             std::ios::binary);
            const Bytes rgba{std::istreambuf_iterator<char>(in), {}};
            const Picture picture = pictureOfFrame(design, k);
            Bytes expected;
            for (int y = 0; y < picture.rgb.height(); ++y)
                for (int x = 0; x < picture.rgb.width(); ++x) {
                    // The picture holds three bytes per pixel in blue, green, red order, reordered
                    // here to match Pillow's RGBA.
                    const std::uint8_t* bgr = picture.rgb.scanLine(y) + 3 * x;
                    expected.insert(
                        expected.end(),
                        {bgr[2], bgr[1], bgr[0],
                         static_cast<std::uint8_t>(255 - picture.transparency->scanLine(y)[x])});
                }
            EXPECT_EQ(rgba, expected) << "frame " << k;
        }
        checked = true;
    }
    if (!checked)
        GTEST_SKIP() << "neither pngcheck nor Pillow is installed (tools/install-deps.sh)";
}

} // namespace
} // namespace tintlace
