#pragma once
// The preview's canvas: draws on an RGB32 QImage it owns (800 x 65 unless told otherwise).
#include "image/Canvas.h"
#include "render/QtColor.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace tintlace {

class QtCanvas : public Canvas {
public:
    QtCanvas();
    // `scale` is the device pixel ratio: the image holds width x scale by height x scale
    // pixels and everything is drawn at that resolution in the same logical coordinates.
    QtCanvas(int width, int height, double scale = 1, bool transparent = false);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void fillRect(const Rect& r, Color color) override;
    void setFont(const FontSpec& font) override;
    int textHeight(std::string_view utf8) override;
    int textOut(int x, int y, std::string_view utf8, Color color) override;
    int textWidth(std::string_view utf8) override;
    void dottedRect(const Rect& r, Color color) override;
    // Every pixel back as a new canvas has them (white, or transparent), for drawing again on
    // the same canvas with the fonts it has loaded.
    void clear();

    // The pixels drawn so far. Painting in progress is finished first, so the image may be
    // copied or read safely; the next drawing call starts painting again.
    const QImage& image() const;
    // The ascent of the font set last, in logical pixels: the cell's top-left lies that far
    // above the baseline.
    int ascent();
    // The family Qt draws the font set last with, once substitutions and fallbacks have chosen
    // an installed face (IPAPGothic for "ＭＳ Ｐゴシック"). UTF-8.
    std::string drawnFamily();
    // True when the font set last does not draw `utf8` itself: an emoji (drawn from the colour
    // emoji face), or a character that face lacks (drawn from a fallback Qt chooses).
    bool drawnByFallback(std::string_view utf8);
    double scale() const { return m_scale; }

private:
    // Looks short texts up by string_view, without making a string of each.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    struct MeasuredText {
        QString text;
        int advance;
        // Drawn from the colour emoji face at the same size (advance included): the face
        // itself, or a fallback that happens to hold a plain outline of it, would paint it in
        // one colour.
        bool emoji;
        bool fallback = false; // drawnByFallback, once asked
        bool fallbackKnown = false;
    };
    struct LoadedFont {
        QFont font;
        QFontMetrics metrics;
        int ascent;
        int height; // asked for every character: QFontMetrics locks the font cache each time
        // The colour emoji face at the same size, made when an emoji is first drawn.
        std::unique_ptr<LoadedFont> emoji;
        // The face itself without fallbacks, made when first asked what it holds.
        std::unique_ptr<QRawFont> raw;
        // The short texts (characters, mostly) met so far in this face, converted and
        // measured: a redraw goes over every character again, and measuring shapes the text.
        std::unordered_map<std::string, MeasuredText, TextHash, std::equal_to<>> texts;
    };

    QPainter& painter();
    LoadedFont& font();
    LoadedFont& emojiFont(LoadedFont& face);
    // `utf8` in `face`: from the face's short texts, or converted and measured now.
    MeasuredText& measured(LoadedFont& face, std::string_view utf8);
    MeasuredText measure(LoadedFont& face, std::string_view utf8);

    double m_scale;
    bool m_transparent;
    QImage m_image;
    mutable std::unique_ptr<QPainter> m_painter;
    std::map<std::tuple<std::string, int, bool, bool>, std::unique_ptr<LoadedFont>> m_fonts;
    LoadedFont* m_font = nullptr;
    FontSpec m_fontSpec;         // what m_font was made for
    bool m_fontSelected = false; // the painter holds m_font
    MeasuredText m_longText;
};

} // namespace tintlace
