// The animated PNG of a design, read back frame by frame: libpng sees the still picture as the
// default image, every frame k is the picture of the design with its colours moved k steps,
// and pngcheck and Pillow (when installed) read the same file.
#include "png/PngTestSupport.h"

#include "design/DesignOutputs.h"
#include "render/PictureRender.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <zlib.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace tintlace {
namespace {

using namespace pngtest;

std::uint32_t bigEndian32(const Bytes& data, std::size_t at) {
    return static_cast<std::uint32_t>(data[at]) << 24 | data[at + 1] << 16 | data[at + 2] << 8 |
           data[at + 3];
}

struct FrameControl {
    std::uint32_t sequence, width, height, x, y;
    int delayNumerator, delayDenominator, dispose, blend;
};

FrameControl frameControlOf(const Chunk& fcTL) {
    const Bytes& d = fcTL.data;
    EXPECT_EQ(d.size(), 26u);
    return {bigEndian32(d, 0),
            bigEndian32(d, 4),
            bigEndian32(d, 8),
            bigEndian32(d, 12),
            bigEndian32(d, 16),
            d[20] << 8 | d[21],
            d[22] << 8 | d[23],
            d[24],
            d[25]};
}

// The file's frames, each as a PNG file of its own: the IHDR with the frame's size and the
// frame's image data as IDAT. Checks the sequence numbers on the way.
struct ParsedAnimation {
    std::uint32_t frameCount = 0, plays = 0;
    std::vector<FrameControl> controls;
    std::vector<Bytes> frames;
};

void appendChunk(Bytes& file, const char* type, const Bytes& data) {
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(static_cast<std::uint8_t>(data.size() >> shift));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    file.insert(file.end(), typed.begin(), typed.end());
    const uLong crc = crc32(0, typed.data(), static_cast<uInt>(typed.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(static_cast<std::uint8_t>(crc >> shift));
}

ParsedAnimation parseAnimation(const Bytes& file) {
    ParsedAnimation parsed;
    const std::vector<Chunk> chunks = parseChunks(file);
    const Chunk* header = findChunk(chunks, "IHDR");
    std::vector<Bytes> data; // the image data of each frame
    std::uint32_t nextSequence = 0;
    bool seenImageData = false;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "acTL") {
            EXPECT_FALSE(seenImageData) << "acTL comes before the image data";
            parsed.frameCount = bigEndian32(chunk.data, 0);
            parsed.plays = bigEndian32(chunk.data, 4);
        } else if (chunk.type == "fcTL") {
            parsed.controls.push_back(frameControlOf(chunk));
            EXPECT_EQ(parsed.controls.back().sequence, nextSequence++);
            data.emplace_back();
        } else if (chunk.type == "IDAT") {
            seenImageData = true;
            EXPECT_EQ(data.size(), 1u) << "the default image is the first frame";
            data.back().insert(data.back().end(), chunk.data.begin(), chunk.data.end());
        } else if (chunk.type == "fdAT") {
            EXPECT_EQ(bigEndian32(chunk.data, 0), nextSequence++);
            data.back().insert(data.back().end(), chunk.data.begin() + 4, chunk.data.end());
        }
    }
    for (std::size_t k = 0; k < data.size(); ++k) {
        Bytes ihdr = header->data;
        for (int i = 0; i < 8; ++i) // width and height of the frame
            ihdr[i] = static_cast<std::uint8_t>(
                (i < 4 ? parsed.controls[k].width : parsed.controls[k].height) >>
                (24 - 8 * (i % 4)));
        Bytes png = {137, 80, 78, 71, 13, 10, 26, 10};
        appendChunk(png, "IHDR", ihdr);
        appendChunk(png, "IDAT", data[k]);
        appendChunk(png, "IEND", {});
        parsed.frames.push_back(std::move(png));
    }
    return parsed;
}

// The picture of the design as a still, with its colours moved `frame` steps.
Picture pictureOfFrame(const Design& design, int frame) {
    return *renderFramePicture(design, frame);
}

void expectPicture(const Decoded& decoded, const Picture& picture) {
    const Bitmap* alpha = picture.transparency ? &*picture.transparency : nullptr;
    const Expected e = expectedImage(picture.rgb, alpha, false);
    ASSERT_EQ(decoded.width, picture.rgb.width());
    ASSERT_EQ(decoded.height, picture.rgb.height());
    ASSERT_EQ(decoded.colorType, e.colorType);
    EXPECT_EQ(decoded.rows, e.rows);
}

Design movingDesign(bool transparent, int scale) {
    Design d;
    d.text = "Moving colours";
    d.picture.transparent = transparent;
    d.picture.scale = scale;
    d.animation = {true, 12, 80};
    return settledDesign(d);
}

TEST(AnimatedPng, EveryFrameIsTheDesignMovedByItsStepsAndTheDefaultImageIsTheStill) {
    for (const auto& [transparent, scale] : {std::pair{false, 1}, std::pair{true, 2}}) {
        SCOPED_TRACE(std::string(transparent ? "transparent" : "opaque") + " at " +
                     std::to_string(scale) + "x");
        const Design design = movingDesign(transparent, scale);
        MemorySink sink;
        encodeAnimatedPng(design, sink);
        const Bytes file = sink.bytes();

        expectPicture(decodeWithLibpng(file), *renderPicture(design));

        const ParsedAnimation parsed = parseAnimation(file);
        EXPECT_EQ(parsed.frameCount, 12u);
        EXPECT_EQ(parsed.plays, 0u) << "loops forever";
        ASSERT_EQ(parsed.frames.size(), 12u);
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE("frame " + std::to_string(k));
            const FrameControl& c = parsed.controls[k];
            EXPECT_EQ(std::vector<int>({static_cast<int>(c.x), static_cast<int>(c.y),
                                        c.delayNumerator, c.delayDenominator, c.dispose, c.blend}),
                      std::vector<int>({0, 0, 80, 1000, 0, 0}));
            expectPicture(decodeWithLibpng(parsed.frames[k]), pictureOfFrame(design, k));
        }
        EXPECT_NE(decodeWithLibpng(parsed.frames[0]).rows, decodeWithLibpng(parsed.frames[1]).rows)
            << "the colours move";
    }
}

// Pillow's frames, as RGBA bytes, one file each in `dir`; false when no python3 has Pillow.
bool readWithPillow(const QString& png, const QTemporaryDir& dir, int& frameCount) {
    const char* script = R"(import sys
from PIL import Image
im = Image.open(sys.argv[1])
print(im.n_frames)
for k in range(im.n_frames):
    im.seek(k)
    open('%s/frame%d.rgba' % (sys.argv[2], k), 'wb').write(im.convert('RGBA').tobytes())
)";
    for (const QString python : {"python3", "/usr/bin/python3"}) {
        QProcess process;
        process.start(python, {"-c", script, png, dir.path()});
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
            process.exitCode() == 0) {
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
    writeAnimatedPng(design, png.toStdString());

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
