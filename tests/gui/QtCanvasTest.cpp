/*
 * Draws through the Qt canvas and the text-image renderer into images, then checks the results by
 * counting pixels of one exact colour. Recorder wraps a QtCanvas and passes every call on to it,
 * logging each textOut's position, returned advance and colour; draw() pairs that log with the
 * final image and the box drawTextImage returns. table() and graphicOptions() build the inputs,
 * and pixelsOf() finds pixels of one colour in a rectangle with exclusive right and bottom edges.
 * The other tests cover fonts, the stored button icons, and a canvas drawn at a device-pixel scale
 * of 2.
 */
#include "render/QtCanvas.h"
#include "design/DesignOutputs.h"
#include "engine/BuildCharTable.h"
#include "gui/ButtonIcons.h"
#include "image/TextImage.h"
#include "render/FontSetup.h"

#include "platform/Cp932.h"
#include "platform/TextUnits.h"

#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tintlace {
namespace {

// Saturated colours: no antialiased blend of them comes out as the frame's grey.
const Color Background = makeColor(0, 255, 0);
const Color RedBody = makeColor(255, 0, 0);
const Color BlueBody = makeColor(0, 0, 255);
const Color ShadowColor = makeColor(255, 255, 0);
const Color LightEdge = makeColor(0, 255, 255);
const Color DarkEdge = makeColor(255, 0, 255);

// Passes every call on to the Qt canvas and remembers where each body was drawn.
class Recorder : public Canvas {
public:
    // One textOut call: where it was drawn, the advance the target returned for it, and its ink.
    struct Draw {
        int x, y, advance;
        Color color;
    };
    // Holds a reference to the target, so the target canvas must outlive the recorder; in draw()
    // it is declared first.
    explicit Recorder(QtCanvas& target) : m_target(target) {}
    std::vector<Draw> draws;

    void fillRect(const Rect& r, Color c) override { m_target.fillRect(r, c); }
    void setFont(const FontSpec& f) override { m_target.setFont(f); }
    int textHeight(std::string_view t) override { return m_target.textHeight(t); }
    // The call is forwarded first, so the advance logged is the one the real canvas measured.
    int textOut(int x, int y, std::string_view t, Color c) override {
        int advance = m_target.textOut(x, y, t, c);
        draws.push_back({x, y, advance, c});
        return advance;
    }
    void dottedRect(const Rect& r, Color c) override { m_target.dottedRect(r, c); }

private:
    QtCanvas& m_target;
};

CharTable table(const std::vector<std::pair<std::string, Color>>& chars, int cssSize) {
    // count is raised before each store, so entries start at index 1, the same numbering
    // charTable().colors[1] uses in the window tests. Every character gets an HTML size of 6 and
    // the given CSS size.
    CharTable t;
    for (const auto& [text, color] : chars) {
        ++t.count;
        t.chars[t.count] = text;
        t.colors[t.count] = color;
        t.cssSizes[t.count] = cssSize;
        t.htmlSizes[t.count] = 6;
    }
    return t;
}

TextImageOptions graphicOptions(bool shadow, bool edge) {
    // graphicTab and bold are on. Callers choose shadow and edge, and each layer gets its own
    // saturated ink so that layer can be counted on its own.
    TextImageOptions o;
    o.graphicTab = true;
    o.bold = true;
    o.shadow = shadow;
    o.edge = edge;
    o.face = previewFaceName(noFontEntry());
    o.shadowColor = ShadowColor;
    o.lightEdgeColor = LightEdge;
    o.darkEdgeColor = DarkEdge;
    return o;
}

struct Drawn {
    QImage image;
    Rect box;
    std::vector<Recorder::Draw> draws;
};

Drawn draw(const CharTable& t, const TextImageOptions& options) {
    QtCanvas canvas;
    // The whole preview area is filled with Background first. After that, any other colour in the
    // image comes from the renderer or its frame.
    canvas.fillRect(Rect{0, 0, PreviewImageWidth, PreviewImageHeight}, Background);
    Recorder recorder(canvas);
    Rect box = drawTextImage(recorder, t, options);
    return {canvas.image(), box, recorder.draws};
}

Color pixel(const QImage& image, int x, int y) {
    return fromQRgb(image.pixel(x, y));
}

// Every pixel of exactly `color` in the rectangle.
std::vector<QPoint> pixelsOf(const QImage& image, Color color, const Rect& r) {
    std::vector<QPoint> found;
    // The rectangle is clipped to the image, so a frame rectangle one pixel wider than a box at
    // the image edge can still be scanned.
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, image.height()); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, image.width()); ++x)
            if (pixel(image, x, y) == color)
                found.push_back(QPoint(x, y));
    return found;
}

class QtCanvasTest : public ::testing::Test {
protected:
    // Runs once, before any test of the suite, so every face name used below is looked up after
    // the substitutions are installed.
    static void SetUpTestSuite() { installFontSubstitutions(); }
};

TEST_F(QtCanvasTest, EachCharacterShowsItsBodyColourInsideTheBox) {
    // The same check runs on both tabs. The only differences are graphicTab and the shadow and
    // edge drawing that graphicOptions enables.
    for (bool graphic : {false, true}) {
        TextImageOptions options = graphicOptions(true, true);
        options.graphicTab = graphic;
        Drawn d = draw(table({{"W", RedBody}, {"あ", BlueBody}, {"M", RedBody}}, 32), options);
        ASSERT_FALSE(isEmptyBox(d.box));
        std::vector<Recorder::Draw> bodies;
        // Shadow and edge draws use their own inks, so filtering on the two body colours leaves
        // exactly one draw per character: three.
        for (const auto& draw : d.draws)
            if (draw.color == RedBody || draw.color == BlueBody)
                bodies.push_back(draw);
        ASSERT_EQ(bodies.size(), 3u);
        for (const auto& body : bodies) {
            // A character's cell spans its own advance across the full height of the box, so a
            // body pixel found there belongs to that character.
            Rect cell{body.x, d.box.top, body.x + body.advance, d.box.bottom};
            EXPECT_FALSE(pixelsOf(d.image, body.color, cell).empty())
                << "character at x " << body.x << (graphic ? " on the graphic tab" : "");
        }
        // Nothing of the text reaches outside the box: only background (and the frame) there.
        for (Color ink : {RedBody, BlueBody, ShadowColor, LightEdge, DarkEdge}) {
            // If every pixel of an ink found in the whole image is also found inside the box, no
            // part of that layer spilled outside it.
            auto all = pixelsOf(d.image, ink, {0, 0, PreviewImageWidth, PreviewImageHeight});
            auto inside = pixelsOf(d.image, ink, d.box);
            EXPECT_EQ(all.size(), inside.size()) << "colour " << std::hex << ink;
        }
    }
}

TEST_F(QtCanvasTest, FrameLiesJustOutsideTheBox) {
    Drawn d = draw(table({{"Hi", RedBody}}, 24), graphicOptions(true, true));
    const Rect& b = d.box;
    // The frame rectangle is one pixel larger than the box on each side. Its last column and row
    // are right - 1 and bottom - 1, because right and bottom are exclusive.
    const Rect frame{b.left - 1, b.top - 1, b.right + 1, b.bottom + 1};
    auto framePixels = pixelsOf(d.image, FrameColor, frame);
    ASSERT_FALSE(framePixels.empty());
    for (QPoint p : framePixels) {
        bool onFrame = p.x() == frame.left || p.x() == frame.right - 1 || p.y() == frame.top ||
                       p.y() == frame.bottom - 1;
        EXPECT_TRUE(onFrame) << p.x() << "," << p.y();
    }
    EXPECT_TRUE(pixelsOf(d.image, FrameColor, b).empty());
    // All four sides are drawn.
    auto countWhere = [&](auto pred) {
        return std::count_if(framePixels.begin(), framePixels.end(), pred);
    };
    // More than two frame pixels on each side line rules out a frame drawn only at its corners.
    EXPECT_GT(countWhere([&](QPoint p) { return p.x() == frame.left; }), 2);
    EXPECT_GT(countWhere([&](QPoint p) { return p.x() == frame.right - 1; }), 2);
    EXPECT_GT(countWhere([&](QPoint p) { return p.y() == frame.top; }), 2);
    EXPECT_GT(countWhere([&](QPoint p) { return p.y() == frame.bottom - 1; }), 2);
}

TEST_F(QtCanvasTest, ShadowLiesThreePixelsDownRight) {
    Drawn d = draw(table({{"L", RedBody}}, 32), graphicOptions(true, false));
    auto body = pixelsOf(d.image, RedBody, d.box);
    auto shadow = pixelsOf(d.image, ShadowColor, d.box);
    ASSERT_FALSE(body.empty());
    ASSERT_FALSE(shadow.empty());
    auto maxOf = [](const std::vector<QPoint>& ps, auto coord) {
        int m = -1;
        for (QPoint p : ps)
            m = std::max(m, coord(p));
        return m;
    };
    auto x = [](QPoint p) { return p.x(); };
    auto y = [](QPoint p) { return p.y(); };
    // The rightmost and lowest shadow pixels are each 3 past those of the body, so the shadow is
    // the body shifted by (3, 3).
    EXPECT_EQ(maxOf(shadow, x), maxOf(body, x) + 3);
    EXPECT_EQ(maxOf(shadow, y), maxOf(body, y) + 3);
}

TEST_F(QtCanvasTest, FontMetricsFollowThePointSize) {
    QtCanvas canvas;
    canvas.setFont(FontSpec{previewFaceName(noFontEntry()), 24, false, false});
    const int h24 = canvas.textHeight("A");
    canvas.setFont(FontSpec{previewFaceName(noFontEntry()), 12, false, false});
    const int h12 = canvas.textHeight("A");
    // A 24-point font is 32 pixels to the em; its cell is at least that high.
    EXPECT_GE(h24, 32);
    EXPECT_LT(h24, 48);
    // A 12-point font should be about half as tall, allowing 3 pixels for rounding. textOut
    // returns the advance, so two Ws must reach further than one.
    EXPECT_NEAR(h24, 2 * h12, 3);
    EXPECT_GT(canvas.textOut(0, 0, "WW", 0), canvas.textOut(0, 0, "W", 0));
}

TEST_F(QtCanvasTest, FillAndDottedOutlineKeepToTheirEdges) {
    QtCanvas canvas(12, 8);
    const Color ink = makeColor(10, 20, 30);
    canvas.fillRect({0, 0, 12, 8}, Background);
    canvas.fillRect({2, 2, 5, 4}, ink); // columns 2..4, rows 2..3
    QImage filled = canvas.image();
    // Right and bottom are exclusive, so 3 columns times 2 rows make 6 inked pixels.
    EXPECT_EQ(pixelsOf(filled, ink, {0, 0, 12, 8}).size(), 6u);
    EXPECT_EQ(pixel(filled, 2, 2), ink);
    EXPECT_EQ(pixel(filled, 4, 3), ink);

    canvas.fillRect({0, 0, 12, 8}, Background);
    canvas.dottedRect({1, 1, 11, 7}, ink); // lines on columns 1 and 10, rows 1 and 6
    QImage outlined = canvas.image();
    for (QPoint p : pixelsOf(outlined, ink, {0, 0, 12, 8}))
        EXPECT_TRUE(p.x() == 1 || p.x() == 10 || p.y() == 1 || p.y() == 6) << p.x() << "," << p.y();
    // This checks the top line only, between its two corners.
    for (int x = 1; x < 10; ++x) // dotted: never two neighbours set
        EXPECT_FALSE(pixel(outlined, x, 1) == ink && pixel(outlined, x + 1, 1) == ink);
    EXPECT_GE(pixelsOf(outlined, ink, {1, 1, 11, 2}).size(), 4u);
    EXPECT_GE(pixelsOf(outlined, ink, {10, 1, 11, 7}).size(), 2u);
}

// The renderer leaves out the characters that start more than their own height right of the
// image, counting only their advance: the picture and the box are those of drawing them all,
// for slanted and swash faces too, whose glyphs reach furthest to the left.
TEST_F(QtCanvasTest, CharactersRightOfTheImageAreLeftOutWithoutChangingAPixel) {
    std::string mixed;
    // Pieces are added until the text reaches 255 units, then it is cut back to exactly 255,
    // mixing Latin letters, kana and glyphs that reach below or to the side.
    while (textUnits(mixed) < 255)
        mixed += "Hello あい World fjJy/| ";
    const std::string texts[] = {cutToUnits(mixed, 255), std::string(120, 'f') + "jjjj",
                                 std::string(80, 'W')};
    const std::string faces[] = {noFontEntry(), "@ Serif", "@ Cursive", "* Arial", "ＭＳ Ｐ明朝"};
    int differing = 0;
    for (const std::string& face : faces) {
        for (const std::string& text : texts) {
            for (StyleKind style : {StyleKind::NoStyle, StyleKind::Big, StyleKind::Wide}) {
                for (bool italic : {false, true}) {
                    for (bool graphic : {false, true}) {
                        // Shadow and edge are on only for the graphic tab, and htmlTab is its
                        // opposite, so each pass renders one tab.
                        TextImageOptions o = graphicOptions(graphic, graphic);
                        o.graphicTab = graphic;
                        o.htmlTab = !graphic;
                        o.italic = italic;
                        o.face = previewFaceName(face);
                        CharTable t;
                        // The table is rebuilt for each style, since the style changes the sizes
                        // buildCharTable gives each character.
                        buildCharTable(t, text, PatternKind::Gradation, style, 6, 3,
                                       threeStops(RedBody, ShadowColor, BlueBody),
                                       ColorSpace::Srgb);
                        QtCanvas skipping;
                        skipping.fillRect(Rect{0, 0, PreviewImageWidth, PreviewImageHeight},
                                          Background);
                        // Drawing straight on a QtCanvas lets the renderer measure and skip
                        // characters. The result must match the drawing with every character drawn
                        // in both box and image.
                        const Rect box = drawTextImage(skipping, t, o);
                        const Drawn all = draw(t, o); // its recorder cannot measure: all drawn
                        // 5 faces, 3 texts, 3 styles, 2 slants and 2 tabs make 180 comparisons.
                        // Each mismatch is reported with its case, and the count must stay 0.
                        if (box != all.box || skipping.image() != all.image) {
                            ++differing;
                            ADD_FAILURE() << face << " " << text.substr(0, 12) << " style "
                                          << static_cast<int>(style) << (italic ? " italic" : "")
                                          << (graphic ? " graphic" : " html");
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(QtCanvasTest, WindowsFaceNamesDrawWithInstalledFonts) {
    struct Case {
        const char* face;
        std::set<QString> acceptable;
    };
    for (const Case& c : {
             Case{"ＭＳ Ｐゴシック", {"IPAPGothic", "IPA Pゴシック"}},
             Case{"ＭＳ Ｐ明朝", {"IPAPMincho", "IPA P明朝"}},
             Case{"MS Serif", {"DejaVu Serif", "Nimbus Roman"}},
             Case{"MS Sans Serif", {"DejaVu Sans", "Nimbus Sans"}},
             Case{"Lucida Handwriting", {"Z003", "URW Chancery L"}},
         }) {
        // QFontInfo gives the family Qt actually chose for the requested name. Any one of the
        // listed families passes.
        QFontInfo info{QFont(QString::fromUtf8(c.face))};
        const QString family = info.family().section(QStringLiteral(" ["), 0, 0); // no foundry
        EXPECT_TRUE(c.acceptable.count(family)) << c.face << " -> " << info.family().toStdString();
    }
}

// Each button's picture is its own, and the icon the window shows is the picture drawn by the
// same code, stored at build time pixel for pixel.
TEST(ButtonIcons, EveryButtonHasItsOwnPictureAndShowsItAsDrawn) {
    std::vector<QImage> pictures;
    std::vector<QIcon> icons;
    // Patterns, styles and tools are collected in the same order into both vectors, 4 + 6 + 8 = 18
    // entries, so index i pairs a picture with its icon.
    for (PatternKind k : {PatternKind::Gradation, PatternKind::Impact, PatternKind::ThreeColorNeon,
                          PatternKind::TwoColorNeon}) {
        pictures.push_back(patternPicture(k));
        icons.push_back(patternIcon(k));
    }
    for (StyleKind k : {StyleKind::NoStyle, StyleKind::Impact, StyleKind::Small, StyleKind::Big,
                        StyleKind::Wide, StyleKind::Top}) {
        pictures.push_back(stylePicture(k));
        icons.push_back(styleIcon(k));
    }
    for (ToolIcon k : {ToolIcon::SaveScheme, ToolIcon::DeleteScheme, ToolIcon::About,
                       ToolIcon::Help, ToolIcon::WritePicture, ToolIcon::CopyPicture,
                       ToolIcon::Exchange, ToolIcon::CopyMarkup}) {
        pictures.push_back(toolPicture(k));
        icons.push_back(toolIcon(k));
    }
    // A fully transparent image of the icon size and format: a picture equal to it has nothing
    // drawn.
    QImage blank(ButtonIconSize, ButtonIconSize, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].size(), QSize(ButtonIconSize, ButtonIconSize));
        EXPECT_NE(pictures[i], blank) << i;
        // Each picture is compared with every earlier one, so any two equal pictures are reported
        // once, by the later index.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(pictures[i], pictures[j]) << i << " looks like " << j;
        // The pixmap is converted to the pictures' format, so the comparison below compares the
        // same kind of image.
        const QImage shown = icons[i]
                                 .pixmap(ButtonIconSize)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, pictures[i]) << i;
    }
}

} // namespace
} // namespace tintlace

namespace tintlace {
namespace {

TEST(QtCanvasScale, AScaledCanvasDrawsTheSameLogicalPictureAtMorePixels) {
    // The third argument is the device-pixel scale. Both canvases are given the same logical 100 x
    // 40 drawing.
    QtCanvas one(100, 40, 1), two(100, 40, 2);
    for (QtCanvas* canvas : {&one, &two}) {
        canvas->fillRect(Rect{0, 0, 100, 40}, 0);
        canvas->setFont(FontSpec{previewFaceName(noFontEntry()), 18, false, false});
        canvas->textOut(5, 5, "Ag", makeColor(255, 255, 255));
        canvas->dottedRect(Rect{2, 2, 90, 30}, makeColor(255, 0, 0));
    }
    // At scale 2 the image holds 200 x 80 pixels and reports a ratio of 2, so it stays 100 x 40 in
    // logical size.
    ASSERT_EQ(two.image().size(), QSize(200, 80));
    EXPECT_EQ(two.image().devicePixelRatio(), 2.0);
    // The text covers about four times the pixels, and the dots stand where they stood.
    auto lit = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qGreen(image.pixel(x, y)) > 128;
        return count;
    };
    // Doubling both sides gives about four times the text pixels, with 0.8 allowed for
    // antialiasing at the glyph edges.
    EXPECT_NEAR(double(lit(two.image())) / lit(one.image()), 4.0, 0.8);
    // The dot at logical (2, 2) covers device pixels (4, 4) to (5, 5) on the scaled canvas.
    EXPECT_EQ(two.image().pixel(4, 4), one.image().pixel(2, 2));
    EXPECT_EQ(two.image().pixel(5, 5), one.image().pixel(2, 2)) << "a dot covers 2 x 2 pixels";
}

} // namespace
} // namespace tintlace
