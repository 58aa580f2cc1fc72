// The pictures beyond the preview, made by the built program: transparent, scaled, the whole
// text, and SVG.
#include "RunProgram.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace tintlace {
namespace {

// The program's exit status for `arguments` (QString paths of the temporary folders).
int runTintlace(const QStringList& arguments) {
    std::vector<std::string> args;
    for (const QString& argument : arguments)
        args.push_back(argument.toStdString());
    return testing::runTintlace(args).exitCode;
}

// Every pixel as RGBA, through libpng.
struct Rgba {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    const unsigned char* at(int x, int y) const { return &pixels[(y * width + x) * 4]; }
};

Rgba decode(const QString& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Rgba out;
    if (!png_image_begin_read_from_file(&image, path.toStdString().c_str()))
        return out;
    image.format = PNG_FORMAT_RGBA;
    out.width = int(image.width);
    out.height = int(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr);
    return out;
}

TEST(PictureOptions, TransparentPngKeepsTheGlyphsAndClearsTheBackground) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.png");
    ASSERT_EQ(
        runTintlace({"--png", path, "--text", "HIM", "--transparent", "--no-shadow", "--no-edge"}),
        0);
    const Rgba png = decode(path);
    ASSERT_GT(png.width, 0);
    for (auto [x, y] : {std::pair{0, 0},
                        {png.width - 1, 0},
                        {0, png.height - 1},
                        {png.width - 1, png.height - 1}})
        EXPECT_EQ(png.at(x, y)[3], 0) << x << "," << y;
    int opaque = 0, partial = 0;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x) {
            const int alpha = png.at(x, y)[3];
            opaque += alpha == 255;
            partial += alpha > 0 && alpha < 255;
        }
    EXPECT_GT(opaque, 100) << "the bodies of the glyphs are solid";
    EXPECT_GT(partial, 0) << "their anti-aliased rims keep their coverage as alpha";
}

TEST(PictureOptions, TwiceTheScaleIsDrawnNotEnlarged) {
    QTemporaryDir dir;
    ASSERT_EQ(runTintlace({"--png", dir.filePath("1.png"), "--text", "Ag"}), 0);
    ASSERT_EQ(runTintlace({"--png", dir.filePath("2.png"), "--text", "Ag", "--scale", "2"}), 0);
    const Rgba one = decode(dir.filePath("1.png")), two = decode(dir.filePath("2.png"));
    EXPECT_EQ(two.width, one.width * 2);
    EXPECT_EQ(two.height, one.height * 2);
    // Enlarged pixels would come in equal 2 x 2 blocks everywhere; drawn ones do not.
    int blocksThatDiffer = 0;
    for (int y = 0; y + 1 < two.height; y += 2)
        for (int x = 0; x + 1 < two.width; x += 2)
            blocksThatDiffer += std::memcmp(two.at(x, y), two.at(x + 1, y + 1), 3) != 0;
    EXPECT_GT(blocksThatDiffer, 10);
    EXPECT_NE(runTintlace({"--png", dir.filePath("4.png"), "--scale", "4"}), 0);
}

TEST(PictureOptions, ALongTextIsPicturedWhole) {
    QTemporaryDir dir;
    const QString text = QString(120, 'W') + "|";
    ASSERT_EQ(runTintlace({"--png", dir.filePath("long.png"), "--text", text, "--no-shadow",
                           "--no-edge", "--background", "000000", "--right", "FFFFFF"}),
              0);
    const Rgba png = decode(dir.filePath("long.png"));
    EXPECT_GT(png.width, 800) << "wider than the preview";
    // The final "|" stands near the right end: a lit column there.
    bool lit = false;
    for (int x = png.width - 20; x < png.width; ++x)
        for (int y = 0; y < png.height; ++y)
            lit = lit || png.at(x, y)[0] > 128;
    EXPECT_TRUE(lit);
}

TEST(PictureOptions, SvgHoldsTheTextAndRendersInItsColours) {
    QTemporaryDir dir;
    const QString svg = dir.filePath("t.svg");
    ASSERT_EQ(
        runTintlace({"--svg", svg, "--text", "A<é😀", "--left", "FF0000", "--right", "0000FF"}), 0);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString title;
    QStringList characters;
    int texts = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"title")
            title = xml.readElementText();
        else if (xml.name() == u"text")
            ++texts;
        else if (xml.name() == u"tspan" && texts == 6) // the main copy, over shadow and edges
            characters << xml.readElementText();
        EXPECT_NE(xml.name(), u"image") << "no raster inside";
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(title, "A<é😀");
    EXPECT_EQ(characters, (QStringList{"A", "<", "é", "😀"}));

    const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
    if (rsvg.isEmpty())
        GTEST_SKIP() << "rsvg-convert is not installed";
    QProcess render;
    render.start(rsvg, {svg, "-o", dir.filePath("svg.png")});
    ASSERT_TRUE(render.waitForFinished(30000));
    ASSERT_EQ(render.exitCode(), 0);
    const Rgba png = decode(dir.filePath("svg.png"));
    bool red = false;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x)
            red = red || (png.at(x, y)[0] > 200 && png.at(x, y)[1] < 60 && png.at(x, y)[2] < 60);
    EXPECT_TRUE(red) << "the first character is drawn in Left's red";
}

// A browser draws an emoji (or a character from another fallback face) as wide as its own
// face has it, wider than the picture's advance (Chromium: 🇯🇵 33.7 pixels against 28): the
// SVG gives each such character the picture's advance as its textLength, and leaves the
// characters of the text's own face as they are.
TEST(PictureOptions, SvgFitsEmojiIntoThePicturesAdvances) {
    QTemporaryDir dir;
    const QString svg = dir.filePath("t.svg");
    ASSERT_EQ(runTintlace({"--svg", svg, "--text", "A😀🇯🇵B", "--no-shadow", "--no-edge"}), 0);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    struct Character {
        QString text;
        int x;
        QString textLength, lengthAdjust;
    };
    std::vector<Character> characters;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"tspan")
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        characters.push_back({"", a.value("x").toInt(), a.value("textLength").toString(),
                              a.value("lengthAdjust").toString()});
        characters.back().text = xml.readElementText();
    }
    ASSERT_EQ(characters.size(), 4u);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Character& c = characters[i];
        SCOPED_TRACE(c.text.toStdString());
        if (c.text == "A" || c.text == "B") {
            EXPECT_EQ(c.textLength, "");
            continue;
        }
        EXPECT_EQ(c.textLength.toInt(), characters[i + 1].x - c.x);
        EXPECT_EQ(c.lengthAdjust, "spacingAndGlyphs");
    }
}

// The mean difference of two pictures of one size, over every channel of every pixel, 0..255.
double meanDifference(const Rgba& a, const Rgba& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.empty())
        return 255;
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        if (i % 4 != 3)
            sum += std::abs(int{a.pixels[i]} - int{b.pixels[i]});
    return sum / (a.pixels.size() / 4 * 3);
}

// The SVG's positions come from the face Qt draws with (IPA P Gothic for the default
// "ＭＳ Ｐゴシック"), so it names that face first: a renderer that drew with what it picks for
// the requested name alone crowded the glyphs (a mean difference of 15 to 20).
TEST(PictureOptions, SvgInTheDefaultFaceRendersLikeThePng) {
    const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
    if (rsvg.isEmpty())
        GTEST_SKIP() << "rsvg-convert is not installed";
    struct Case {
        const char* name;
        QStringList options;
        double most; // librsvg hints no stems, Qt does: each edge copy adds to the difference
    };
    const Case cases[] = {
        {"the text alone", {"--no-shadow", "--no-edge"}, 3},
        {"with shadow and edge", {}, 4.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_EQ(runTintlace(QStringList{"--png", dir.filePath("t.png")} + c.options), 0);
        ASSERT_EQ(runTintlace(QStringList{"--svg", dir.filePath("t.svg")} + c.options), 0);
        QProcess render;
        render.start(rsvg, {dir.filePath("t.svg"), "-o", dir.filePath("svg.png")});
        ASSERT_TRUE(render.waitForFinished(30000));
        ASSERT_EQ(render.exitCode(), 0);
        EXPECT_LT(meanDifference(decode(dir.filePath("t.png")), decode(dir.filePath("svg.png"))),
                  c.most);
    }
}

} // namespace
} // namespace tintlace
