// The animation as the built program makes it: a line a frame, an animated PNG whose default
// image is the still picture, refusals instead of a silent still, and a scheme that keeps it.
#include "RunProgram.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tintlace::testing {
namespace {

using Args = std::vector<std::string>;

Args operator+(Args a, const Args& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Args redToBlue = {"--text", "Moving", "--left", "FF0000", "--right", "0000FF"};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

std::string withoutFinalBreak(std::string text) {
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

std::string output(const Args& args, const std::string& input = "") {
    const ProcessResult run = runTintlace(args, input);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return run.out;
}

TEST(AnimationRun, AFormatOfLinesPrintsALineAFrameTheFirstTheStill) {
    for (const std::string format : {"--minimessage", "--bbcode", "--ansi"}) {
        SCOPED_TRACE(format);
        const std::string still = output(Args{format} + redToBlue);
        const std::string moving = output(Args{format, "--animate", "--frames", "5"} + redToBlue);
        ASSERT_FALSE(moving.empty());
        EXPECT_EQ(moving.back(), '\n');
        const std::vector<std::string> lines = linesOf(moving);
        ASSERT_EQ(lines.size(), 5u) << moving;
        EXPECT_EQ(lines[0], withoutFinalBreak(still));
        EXPECT_NE(lines[1], lines[0]) << "the colours move";
    }
    // A batch line takes the same keys.
    EXPECT_EQ(linesOf(output({"--batch", "-"}, R"({"minimessage": true, "text": "Moving", )"
                                               R"("animate": true, "frames": 3})"
                                               "\n"))
                  .size(),
              3u);
}

// The first image of a PNG as libpng reads it (a reader without animation), as RGBA.
std::vector<unsigned char> defaultImageOf(const std::string& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    return pixels;
}

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The frame count of acTL, and the delay of every fcTL as "numerator/denominator".
struct Animation {
    std::uint32_t frames = 0;
    std::vector<std::string> delays;
};

Animation animationOf(const std::string& png) {
    Animation animation;
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const std::uint32_t length = bigEndian32(png, at);
        const std::string type = png.substr(at + 4, 4);
        if (type == "acTL")
            animation.frames = bigEndian32(png, at + 8);
        if (type == "fcTL") {
            const auto half = [&](std::size_t offset) {
                return static_cast<unsigned char>(png[at + 8 + offset]) << 8 |
                       static_cast<unsigned char>(png[at + 9 + offset]);
            };
            animation.delays.push_back(std::to_string(half(20)) + "/" + std::to_string(half(22)));
        }
        at += 12 + length;
    }
    return animation;
}

TEST(AnimationRun, PngWritesAnAnimatedPngWhoseDefaultImageIsTheStillPicture) {
    QTemporaryDir dir;
    const std::string still = dir.filePath("still.png").toStdString();
    const std::string moving = dir.filePath("moving.png").toStdString();
    for (const Args& options : {Args{}, Args{"--transparent", "--scale", "2"}}) {
        SCOPED_TRACE(options.empty() ? "opaque" : "transparent at 2x");
        output(Args{"--png", still} + redToBlue + options);
        const Args animate = {"--animate", "--frames", "12", "--frame-ms", "50"};
        output(Args{"--png", moving} + redToBlue + options + animate);
        const std::string file = readBytes(moving);

        const Animation animation = animationOf(file);
        EXPECT_EQ(animation.frames, 12u);
        EXPECT_EQ(animation.delays, std::vector<std::string>(12, "50/1000"));
        const std::vector<unsigned char> stillImage = defaultImageOf(readBytes(still));
        ASSERT_FALSE(stillImage.empty());
        EXPECT_EQ(defaultImageOf(file), stillImage);
        EXPECT_EQ(defaultImageOf(output(Args{"--png", "-"} + redToBlue + options + animate)),
                  stillImage)
            << "standard output";
    }
}

TEST(AnimationRun, AnOutputThatCannotMoveRefusesTheAnimationAndWritesNothing) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("out").toStdString();
    const Args refused[] = {
        {"--bmp", file, "--animate"},      {"--svg", file, "--animate"},
        {"--png", file, "--frames", "12"}, // forgot --animate
        {"--html", "--animate"},           {"--css", "--animate", "--frame-ms", "40"},
    };
    for (const Args& args : refused) {
        SCOPED_TRACE(args[0]);
        const ProcessResult run = runTintlace(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(linesOf(run.err).size(), 1u) << run.err;
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

TEST(AnimationRun, TheMovingDocumentNamesTheLanguageOfItsTextElseOfTheUserInterface) {
    struct Case {
        const char* text;
        const char* lang; // of the user interface
        std::string html;
    };
    const Case cases[] = {
        {"Hello", "ja_JP.UTF-8", "<html lang=\"ja\">"},
        {"Hello", "en_US.UTF-8", "<html lang=\"en\">"},
        {"Hello", "C", "<html lang=\"en\">"},
        {"こんにちは", "en_US.UTF-8", "<html lang=\"ja\">"},
        {"안녕", "ja_JP.UTF-8", "<html lang=\"ko\">"},
    };
    for (const Case& c : cases) {
        for (const char* format : {"--web", "--css-gradient"}) {
            SCOPED_TRACE(std::string(c.text) + " " + c.lang + " " + format);
            const ProcessResult run =
                runTintlace({format, "--animate", "--text", c.text}, "", "", c.lang);
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_TRUE(run.out.starts_with("<!DOCTYPE html>\r\n" + c.html + "\r\n")) << run.out;
        }
    }
}

// A scheme saved with its animation on: a 32nd line "frames,ms" after line 31.
const std::string movingScheme =
    "[TINTLACE]\r\n[Text]\r\nMoving\r\n\r\n5\r\n0\r\n0\r\n16777215\r\n"
    "[Left]\r\n255\r\n0\r\n0\r\n[Center]\r\n0\r\n255\r\n0\r\n[Right]\r\n0\r\n0\r\n255\r\n"
    "[Pattern]\r\n0\r\n0\r\n6\r\n[Graphic]\r\n1\r\n0\r\n1\r\n0\r\n0\r\n"
    "0\r\n4,80\r\n"; // sRGB, and the animation: 4 frames of 80 ms

TEST(AnimationRun, ASchemeSavedWithItsAnimationOnMovesWhatCanMove) {
    QTemporaryDir dir;
    const std::string scheme = dir.filePath("moving.tlc").toStdString();
    writeBytes(scheme, movingScheme);

    EXPECT_EQ(linesOf(output({"--minimessage", "--scheme", scheme})).size(), 4u);
    EXPECT_EQ(linesOf(output({"--minimessage", "--scheme", scheme, "--frames", "3"})).size(), 3u)
        << "--frames needs no --animate when the scheme's animation is on";
    const std::string stillLine = output({"--minimessage", "--scheme", scheme, "--no-animate"});
    EXPECT_EQ(linesOf(stillLine).size(), 1u);
    EXPECT_EQ(linesOf(output({"--minimessage", "--scheme", scheme}))[0],
              withoutFinalBreak(stillLine));

    const std::string png = dir.filePath("moving.png").toStdString();
    output({"--png", png, "--scheme", scheme});
    EXPECT_EQ(animationOf(readBytes(png)).frames, 4u);
    // The outputs that cannot move make their still, as they always have for this scheme.
    EXPECT_EQ(output({"--html", "--scheme", scheme}),
              output({"--html", "--scheme", scheme, "--no-animate"}));
    output({"--bmp", dir.filePath("still.bmp").toStdString(), "--scheme", scheme});
}

} // namespace
} // namespace tintlace::testing
