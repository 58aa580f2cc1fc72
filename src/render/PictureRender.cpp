#include "render/PictureRender.h"

#include "design/DesignOutputs.h"
#include "image/SvgPicture.h"
#include "image/TextImage.h"
#include "markup/ColorRuns.h"
#include "platform/BmpFile.h"
#include "platform/UserError.h"
#include "png/PngGraphic.h"
#include "store/FileIo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace tintlace {

namespace {

// Draws the text of a picture; the box is kept within `imageWidth`.
Rect drawPictureText(Canvas& canvas, const CharTable& table, const Design& design, int imageWidth,
                     OutputTab shown = OutputTab::Graphic) {
    TextImageOptions options = textImageOptionsOf(design, shown);
    options.imageWidth = imageWidth;
    return drawTextImage(canvas, table, options);
}

// The width of the canvas that holds the whole text: the preview's, or the text's own.
int pictureCanvasWidth(const CharTable& table, const Design& design) {
    QtCanvas measure;
    const Rect box = drawPictureText(measure, table, design, INT_MAX);
    return std::max(PreviewImageWidth, box.right);
}

// A canvas that records where the characters go, for the SVG picture.
class LayoutRecorder : public Canvas {
public:
    explicit LayoutRecorder(QtCanvas& canvas) : m_canvas(canvas) {}
    void fillRect(const Rect& r, Color color) override { m_canvas.fillRect(r, color); }
    void setFont(const FontSpec& font) override {
        m_canvas.setFont(font);
        m_pixelSize = static_cast<int>(std::lround(font.pointSize * 96 / 72.0));
    }
    int textHeight(std::string_view text) override { return m_canvas.textHeight(text); }
    int textOut(int x, int y, std::string_view text, Color color) override {
        GlyphPlacement glyph{std::string(text), x, y + m_canvas.ascent(), std::max(m_pixelSize, 1),
                             color};
        const bool fallback = m_canvas.drawnByFallback(text);
        if (drawnFamily.empty())
            drawnFamily = m_canvas.drawnFamily();
        const int advance = m_canvas.textOut(x, y, text, color);
        if (fallback)
            glyph.fittedAdvance = advance;
        glyphs.push_back(std::move(glyph));
        return advance;
    }
    void dottedRect(const Rect&, Color) override {}

    std::vector<GlyphPlacement> glyphs;
    std::string drawnFamily; // of the text's face; every character is set in the same one

private:
    QtCanvas& m_canvas;
    int m_pixelSize = 0;
};

} // namespace

Rect drawDesign(QtCanvas& canvas, const CharTable& table, const Design& design, OutputTab shown) {
    canvas.fillRect(Rect{0, 0, PreviewImageWidth, PreviewImageHeight}, design.picture.background);
    return drawTextImage(canvas, table, textImageOptionsOf(design, shown));
}

Rect pictureBoxOf(const Rect& textBox, const QImage& image) {
    return clipToImage(textBox, image.width(), image.height());
}

std::optional<Bitmap> cutPicture(const QImage& image, const Rect& textBox) {
    const Rect box = pictureBoxOf(textBox, image);
    if (isEmptyBox(box))
        return std::nullopt;
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    Bitmap bitmap(width, height, PixelFormat::pf24bit);
    for (int y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(box.top + y));
        std::uint8_t* target = bitmap.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = source[box.left + x];
            target[x * 3] = static_cast<std::uint8_t>(qBlue(pixel));
            target[x * 3 + 1] = static_cast<std::uint8_t>(qGreen(pixel));
            target[x * 3 + 2] = static_cast<std::uint8_t>(qRed(pixel));
        }
    }
    return bitmap;
}

namespace {

bool transparentPicture(const Design& design) {
    return design.picture.transparent && design.picture.format != PictureFormat::Bmp;
}

// `bitmap` made `width` x `height` of `format`, keeping its memory when it has that size.
void reshape(Bitmap& bitmap, int width, int height, PixelFormat format) {
    if (bitmap.width() != width || bitmap.height() != height || bitmap.pixelFormat() != format)
        bitmap = Bitmap(width, height, format);
}

// Draws the table on `canvas` (new or cleared, `width` logical pixels wide) as the picture
// options say and cuts the picture out of it into `picture`, whose bitmaps are reused when
// they have the size; false for an empty picture.
bool drawPicture(QtCanvas& canvas, int width, const CharTable& table, const Design& design,
                 Picture& picture) {
    const PictureOptions& p = design.picture;
    const bool transparent = transparentPicture(design);
    if (!transparent)
        canvas.fillRect(Rect{0, 0, width, PreviewImageHeight}, p.background);
    const Rect box = drawPictureText(canvas, table, design, width);
    if (isEmptyBox(clipToImage(box, width, PreviewImageHeight)))
        return false;

    // The box in the image's own pixels.
    const Rect logical = clipToImage(box, width, PreviewImageHeight);
    const Rect pixels = pictureBoxOf(Rect{logical.left * p.scale, logical.top * p.scale,
                                          logical.right * p.scale, logical.bottom * p.scale},
                                     canvas.image());
    // Only the picture's pixels are read. An opaque canvas holds each as 0xffRRGGBB already;
    // those of a transparent one are made straight (not premultiplied) for the box alone.
    const QImage& drawn = canvas.image();
    const int w = pixels.right - pixels.left;
    const int h = pixels.bottom - pixels.top;
    QImage straight;
    Rect at = pixels;
    if (transparent) {
        straight =
            drawn.copy(QRect(pixels.left, pixels.top, w, h)).convertToFormat(QImage::Format_ARGB32);
        at = Rect{0, 0, w, h};
    }
    const QImage& image = transparent ? straight : drawn;
    reshape(picture.rgb, w, h, PixelFormat::pf24bit);
    for (int y = 0; y < h; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(at.top + y));
        std::uint8_t* target = picture.rgb.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = source[at.left + x];
            target[x * 3] = static_cast<std::uint8_t>(qBlue(pixel));
            target[x * 3 + 1] = static_cast<std::uint8_t>(qGreen(pixel));
            target[x * 3 + 2] = static_cast<std::uint8_t>(qRed(pixel));
        }
    }
    if (!transparent) {
        picture.transparency.reset();
        return true;
    }
    if (!picture.transparency)
        picture.transparency.emplace(w, h, PixelFormat::pf8bit);
    reshape(*picture.transparency, w, h, PixelFormat::pf8bit);
    for (int y = 0; y < h; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(at.top + y));
        std::uint8_t* target = picture.transparency->scanLine(y);
        for (int x = 0; x < w; ++x)
            target[x] = static_cast<std::uint8_t>(255 - qAlpha(source[at.left + x]));
    }
    return true;
}

std::optional<Picture> pictureOfTable(const CharTable& table, const Design& design) {
    const int width = pictureCanvasWidth(table, design);
    QtCanvas canvas(width, PreviewImageHeight, design.picture.scale, transparentPicture(design));
    Picture picture;
    if (!drawPicture(canvas, width, table, design, picture))
        return std::nullopt;
    return picture;
}

} // namespace

std::optional<Picture> renderPicture(const Design& design) {
    return pictureOfTable(charTableOf(design), design);
}

std::optional<Picture> renderFramePicture(const Design& design, int frame) {
    return pictureOfTable(frameCharTableOf(design, frame), design);
}

AnimationPictures::AnimationPictures(const Design& design)
    : m_design(design), m_still(charTableOf(design)), m_width(pictureCanvasWidth(m_still, design)),
      m_canvas(m_width, PreviewImageHeight, design.picture.scale, transparentPicture(design)) {}

AnimationPictures::~AnimationPictures() = default;

const Picture* AnimationPictures::frame(int k) {
    // An opaque picture starts by filling the whole canvas with its background, which covers
    // the frame before as a new canvas's white; a transparent one needs the canvas cleared.
    if (m_drawn && transparentPicture(m_design))
        m_canvas.clear();
    m_drawn = true;
    if (!drawPicture(m_canvas, m_width, frameCharTableOf(m_design, m_still, k), m_design,
                     m_picture))
        return nullptr;
    return &m_picture;
}

int pictureWidth(const Design& design) {
    const CharTable table = charTableOf(design);
    QtCanvas measure;
    const Rect box =
        clipToImage(drawPictureText(measure, table, design, INT_MAX), INT_MAX, PreviewImageHeight);
    return isEmptyBox(box) ? 0 : box.right - box.left;
}

std::optional<std::string> renderSvgPicture(const Design& design) {
    const CharTable table = charTableOf(design);
    const int width = pictureCanvasWidth(table, design);
    QtCanvas canvas(width, PreviewImageHeight);
    LayoutRecorder recorder(canvas);
    // The glyphs as drawn without shadow and edge, which the SVG adds as filters of its own.
    const Rect drawn = drawPictureText(recorder, table, design, width, OutputTab::StyleSheet);
    // The box as the picture draws it, with room for the shadow and the edge.
    const Rect box =
        clipToImage(drawPictureText(canvas, table, design, width), width, PreviewImageHeight);
    if (isEmptyBox(clipToImage(drawn, width, PreviewImageHeight)) || isEmptyBox(box))
        return std::nullopt;

    const PictureOptions& p = design.picture;
    SvgPictureOptions o;
    o.box = box;
    o.scale = p.scale;
    if (!p.transparent)
        o.background = p.background;
    o.face = previewFaceName(design.fontEntry);
    o.drawnFace = recorder.drawnFamily;
    o.bold = design.bold;
    o.italic = design.italic;
    if (p.shadow)
        o.shadowColor = p.shadowColor;
    if (p.edge) {
        o.lightEdgeColor = p.lightEdgeColor;
        o.darkEdgeColor = p.darkEdgeColor;
    }
    o.title = tableText(table);
    return buildSvgPicture(recorder.glyphs, o);
}

namespace {

PngEffort pngEffortOf(PngEffortKind effort) {
    switch (effort) {
    case PngEffortKind::Fast:
        return PngEffort::Fast;
    case PngEffortKind::Smallest:
        return PngEffort::Smallest;
    case PngEffortKind::Normal:
        break;
    }
    return PngEffort::Normal;
}

// The settings of every exported PNG; the encoder borrows the bitmaps.
void setUpExport(TPNGGraphic& graphic, Picture& picture, PngEffortKind effort) {
    graphic.Effort = pngEffortOf(effort);
    graphic.SetImage(&picture.rgb);
    if (picture.transparency) {
        graphic.SetABmp(&*picture.transparency);
        graphic.UseAlpha = true;
    }
    graphic.Filter = gpfNone;
    graphic.Interlace = gptAdam7;
    graphic.Comment = "Generated By TINTLACE";
}

// Saves the design's animation with `save`: the still as the graphic's image, the frames after
// it drawn as the encoder asks for each.
void saveAnimation(const Design& design, const std::function<void(TPNGGraphic&)>& save) {
    AnimationPictures pictures(design);
    std::optional<Picture> first;
    if (const Picture* drawn = pictures.frame(0))
        first = *drawn;
    if (!first)
        throw UserError(userText(NoPictureMessage));
    TPNGGraphic graphic;
    setUpExport(graphic, *first, design.picture.pngEffort);
    // Every frame takes the interlace of the file, and readers of animated PNGs that handle
    // interlaced frames are few (Pillow 9 fails on them): animations go row by row.
    graphic.Interlace = gptNone;
    graphic.Animation.FrameCount = design.animation.frames - 1;
    graphic.Animation.FrameAt = [&](int k) -> TPNGAnimation::Frame {
        const Picture* current = pictures.frame(k);
        if (!current)
            return {};
        return {&current->rgb, current->transparency ? &*current->transparency : nullptr};
    };
    graphic.Animation.DelayNumerator = static_cast<std::uint16_t>(design.animation.frameMs);
    graphic.Animation.DelayDenominator = 1000;
    save(graphic);
}

} // namespace

void writeAnimatedPng(const Design& design, const std::string& utf8Path) {
    saveAnimation(design, [&](TPNGGraphic& graphic) { graphic.SaveToFile(utf8Path); });
}

void encodeAnimatedPng(const Design& design, ByteSink& sink) {
    saveAnimation(design, [&](TPNGGraphic& graphic) { graphic.SaveToStream(sink); });
}

void writePicture(Picture& picture, const std::string& utf8Path, PictureFormat format,
                  PngEffortKind effort) {
    switch (format) {
    case PictureFormat::Png: {
        TPNGGraphic graphic;
        setUpExport(graphic, picture, effort);
        graphic.SaveToFile(utf8Path);
        break;
    }
    case PictureFormat::Bmp:
        saveBmp24(picture.rgb, utf8Path);
        break;
    case PictureFormat::Svg:
        throw UserError("SVG is written with writeSvgPicture"); // no raster SVG
    }
}

void encodePicture(Picture& picture, PictureFormat format, ByteSink& sink, PngEffortKind effort) {
    switch (format) {
    case PictureFormat::Png: {
        TPNGGraphic graphic;
        setUpExport(graphic, picture, effort);
        graphic.SaveToStream(sink);
        break;
    }
    case PictureFormat::Bmp: {
        const std::vector<std::uint8_t> file = bmp24FileBytes(picture.rgb);
        sink.write(file.data(), file.size());
        break;
    }
    case PictureFormat::Svg:
        throw UserError("SVG is written with writeSvgPicture");
    }
}

void writeSvgPicture(const std::string& svg, const std::string& utf8Path) {
    if (const ReplaceResult written = replaceFileAtomically(utf8Path, svg); !written.ok)
        throw cannotCreateFileError(utf8Path, written.reason);
}

QImage toQImage(const Picture& picture) {
    const Bitmap& bitmap = picture.rgb;
    QImage image(bitmap.width(), bitmap.height(),
                 picture.transparency ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        const std::uint8_t* bgr = bitmap.scanLine(y);
        const std::uint8_t* alpha =
            picture.transparency ? picture.transparency->scanLine(y) : nullptr;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x)
            line[x] =
                qRgba(bgr[x * 3 + 2], bgr[x * 3 + 1], bgr[x * 3], alpha ? 255 - alpha[x] : 255);
    }
    return image;
}

} // namespace tintlace
