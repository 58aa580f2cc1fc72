/*
 * Draws text and rectangles into a QImage whose device size is the logical size times the scale,
 * so callers work in logical pixels while the image holds the scaled ones. The image is opaque
 * RGB32 on white, or premultiplied ARGB on transparent. A QPainter is created on first use and
 * dropped whenever the image is read or its bits are written directly. Fonts are loaded once per
 * face, size, bold and italic, and each font keeps its short texts converted and measured. Emoji
 * are drawn with a separate colour-emoji font of the same pixel size.
 */
#include "render/QtCanvas.h"

#include "platform/Graphemes.h"
#include "render/QtText.h"

#include "image/TextImage.h"

#include <QFontInfo>

#include <algorithm>
#include <cmath>

namespace tintlace {

namespace {

// Texts up to this many bytes (single characters, mostly) keep their converted form.
constexpr std::size_t CachedTextBytes = 8;
constexpr int ScreenDpi = 96;

} // namespace

QtCanvas::QtCanvas() : QtCanvas(PreviewImageWidth, PreviewImageHeight) {}

// The device size is rounded from the logical one, so 700 logical pixels at scale 1.5 make 1050.
// The device pixel ratio keeps painter coordinates logical.
QtCanvas::QtCanvas(int width, int height, double scale, bool transparent)
    : m_scale(scale), m_transparent(transparent),
      m_image(static_cast<int>(std::lround(width * scale)),
              static_cast<int>(std::lround(height * scale)),
              transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32) {
    m_image.setDevicePixelRatio(scale);
    m_image.fill(transparent ? Qt::transparent : Qt::white);
}

// The painter is ended before filling, and the next drawing call creates a new one. Because
// painter() also clears m_fontSelected, the font is set on it again.
void QtCanvas::clear() {
    m_painter.reset();
    m_image.fill(m_transparent ? Qt::transparent : Qt::white);
}

int QtCanvas::ascent() {
    return font().ascent;
}

std::string QtCanvas::drawnFamily() {
    return programText(QFontInfo(font().font).family());
}

// The answer is stored on the measured text. Emoji always count as fallback. Otherwise any code
// point the face's QRawFont lacks makes it true, and that raw font is built once per font, only
// when first needed.
bool QtCanvas::drawnByFallback(std::string_view utf8) {
    LoadedFont& face = font();
    MeasuredText& text = measured(face, utf8);
    if (text.fallbackKnown)
        return text.fallback;
    text.fallbackKnown = true;
    text.fallback = text.emoji;
    if (!text.fallback) {
        if (!face.raw)
            face.raw = std::make_unique<QRawFont>(QRawFont::fromFont(face.font));
        for (const uint ch : text.text.toUcs4())
            if (!face.raw->supportsCharacter(ch))
                text.fallback = true;
    }
    return text.fallback;
}

QtCanvas::~QtCanvas() = default;

QPainter& QtCanvas::painter() {
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_fontSelected = false;
    }
    return *m_painter;
}

// m_painter is cleared from a const method; drawing afterwards starts a new painter.
const QImage& QtCanvas::image() const {
    m_painter.reset(); // finish painting so that the image can be copied or read
    return m_image;
}

// Texts of one or two bytes are never checked as emoji. An emoji text is measured with the emoji
// font, because that is the font it is drawn with.
QtCanvas::MeasuredText QtCanvas::measure(LoadedFont& face, std::string_view utf8) {
    MeasuredText measured{qtText(utf8), 0, utf8.size() > 2 && drawsAsEmoji(utf8)};
    const LoadedFont& drawing = measured.emoji ? emojiFont(face) : face;
    measured.advance = drawing.metrics.horizontalAdvance(measured.text);
    return measured;
}

// Texts over 8 bytes are measured again on every call into m_longText. The reference returned for
// them holds only until the next long text; a 3-byte character such as "漢" is instead kept per
// font.
QtCanvas::MeasuredText& QtCanvas::measured(LoadedFont& face, std::string_view utf8) {
    if (utf8.size() > CachedTextBytes) {
        m_longText = measure(face, utf8);
        return m_longText;
    }
    if (auto known = face.texts.find(utf8); known != face.texts.end())
        return known->second;
    return face.texts.emplace(std::string(utf8), measure(face, utf8)).first->second;
}

void QtCanvas::fillRect(const Rect& r, Color color) {
    if (isEmptyBox(r))
        return;
    painter().fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), toQColor(color));
}

// Each loaded font stays in m_fonts for the canvas's life, and m_font points into it.
// m_fontSelected is reset only when the font object changes, which makes textOut set it on the
// painter again.
void QtCanvas::setFont(const FontSpec& wanted) {
    if (m_font && wanted == m_fontSpec)
        return; // the renderer asks again for every character
    auto key = std::make_tuple(wanted.face, wanted.pointSize, wanted.bold, wanted.italic);
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        QFont qfont(qtText(wanted.face));
        // Points at the screen's 96 dots per inch, rounded: 24 points are 32 pixels.
        const int pixels = static_cast<int>(std::lround(wanted.pointSize * ScreenDpi / 72.0));
        // Below 1 pixel is raised to 1, so 0.5 points (0.67 pixels) still gives a 1-pixel font.
        qfont.setPixelSize(std::max(pixels, 1));
        qfont.setBold(wanted.bold);
        qfont.setItalic(wanted.italic);
        QFontMetrics metrics(qfont);
        const int ascent = metrics.ascent();
        auto loaded = std::make_unique<LoadedFont>(
            LoadedFont{qfont, metrics, ascent, metrics.height(), nullptr, nullptr, {}});
        it = m_fonts.emplace(std::move(key), std::move(loaded)).first;
    }
    if (m_font != it->second.get()) {
        m_font = it->second.get();
        m_fontSelected = false;
    }
    m_fontSpec = wanted;
}

// With no font chosen, an empty face at 10 points (13 pixels) is used.
QtCanvas::LoadedFont& QtCanvas::font() {
    if (!m_font)
        setFont(FontSpec{{}, 10, false, false});
    return *m_font;
}

int QtCanvas::textHeight(std::string_view) {
    return font().height;
}

int QtCanvas::textWidth(std::string_view utf8) {
    return measured(font(), utf8).advance;
}

QtCanvas::LoadedFont& QtCanvas::emojiFont(LoadedFont& face) {
    if (!face.emoji) {
        QFont emoji(QStringLiteral("Noto Color Emoji"));
        emoji.setPixelSize(face.font.pixelSize());
        QFontMetrics metrics(emoji);
        face.emoji = std::make_unique<LoadedFont>(
            LoadedFont{emoji, metrics, metrics.ascent(), metrics.height(), nullptr, nullptr, {}});
    }
    return *face.emoji;
}

// Returns the advance measured for the text. After an emoji, m_fontSelected is cleared so that the
// next plain text puts the face back on the painter.
int QtCanvas::textOut(int x, int y, std::string_view utf8, Color color) {
    LoadedFont& f = font();
    QPainter& p = painter();
    // The cell's top-left is at (x, y), so the baseline lies one ascent lower.
    const QPoint baseline(x, y + f.ascent);
    const MeasuredText& text = measured(f, utf8);
    if (text.emoji) {
        p.setFont(emojiFont(f).font);
        m_fontSelected = false;
    } else if (!m_fontSelected) {
        p.setFont(f.font);
        m_fontSelected = true;
    }
    p.setPen(toQColor(color));
    p.drawText(baseline, text.text);
    return text.advance;
}

void QtCanvas::dottedRect(const Rect& r, Color color) {
    m_painter.reset(); // pixels are set directly
    // Corners may come in either order, and right and bottom are exclusive. {10, 10, 20, 15}
    // outlines columns 10..19 and rows 10..14, and a zero-width box returns.
    const int left = std::min(r.left, r.right);
    const int right = std::max(r.left, r.right) - 1;
    const int top = std::min(r.top, r.bottom);
    const int bottom = std::max(r.top, r.bottom) - 1;
    if (right < left || bottom < top)
        return;
    const QRgb rgb = toQColor(color).rgb();
    // Every other pixel, counted over the whole image, so the dots of the four lines agree.
    // On a scaled image each dot covers the device pixels of its logical pixel.
    const int width = static_cast<int>(std::lround(m_image.width() / m_scale));
    const int height = static_cast<int>(std::lround(m_image.height() / m_scale));
    // Rows are written straight into the pixels (an opaque colour stores as itself in both of
    // the canvas's formats): setPixel checks and detaches for each of the thousand-odd dots.
    uchar* const bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    auto set = [&](int px, int py) { reinterpret_cast<QRgb*>(bits + py * stride)[px] = rgb; };
    auto dot = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height || (x + y) % 2 != 0)
            return;
        if (m_scale == 1) {
            set(x, y);
            return;
        }
        // At scale 1.5, logical x = 3 covers device column 5 (4.5 rounds to 5, up to 6), and x = 4
        // covers columns 6 and 7.
        const int x0 = static_cast<int>(std::lround(x * m_scale));
        const int x1 = static_cast<int>(std::lround((x + 1) * m_scale));
        const int y0 = static_cast<int>(std::lround(y * m_scale));
        const int y1 = static_cast<int>(std::lround((y + 1) * m_scale));
        for (int py = y0; py < y1 && py < m_image.height(); ++py)
            for (int px = x0; px < x1 && px < m_image.width(); ++px)
                set(px, py);
    };
    for (int x = left; x <= right; ++x) {
        dot(x, top);
        dot(x, bottom);
    }
    for (int y = top; y <= bottom; ++y) {
        dot(left, y);
        dot(right, y);
    }
}

} // namespace tintlace
