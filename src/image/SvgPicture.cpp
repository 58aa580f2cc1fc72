#include "image/SvgPicture.h"

#include "platform/XmlText.h"

#include <algorithm>
#include <cctype>

namespace tintlace {

namespace {

// One <text> of every character, moved by (dx, dy); `fill` colours every character alike,
// else each keeps its own colour.
std::string textLayer(const std::vector<GlyphPlacement>& glyphs, const Rect& box, int dx, int dy,
                      const std::optional<Color>& fill) {
    std::string layer = "<text";
    if (dx != 0 || dy != 0)
        layer += " transform=\"translate(" + std::to_string(dx) + "," + std::to_string(dy) + ")\"";
    if (fill)
        layer += " fill=\"" + hexColorCode(*fill) + "\" aria-hidden=\"true\"";
    layer += ">";
    for (const GlyphPlacement& g : glyphs) {
        layer += "<tspan x=\"" + std::to_string(g.x - box.left) + "\" y=\"" +
                 std::to_string(g.baseline - box.top) + "\" font-size=\"" +
                 std::to_string(g.pixelSize) + "\"";
        if (!fill)
            layer += " fill=\"" + hexColorCode(g.color) + "\"";
        if (g.fittedAdvance > 0)
            layer += " textLength=\"" + std::to_string(g.fittedAdvance) +
                     "\" lengthAdjust=\"spacingAndGlyphs\"";
        layer += ">" + escapeXml(g.ch) + "</tspan>";
    }
    return layer + "</text>\n";
}

// A family name as a quoted CSS string; the quotation mark itself is left out.
std::string quotedFamily(std::string name) {
    std::erase(name, '\'');
    return "'" + name + "'";
}

bool sameFamily(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string fontFamilies(const SvgPictureOptions& o) {
    std::string families;
    if (!o.drawnFace.empty() && !sameFamily(o.drawnFace, o.face))
        families = quotedFamily(o.drawnFace) + ", ";
    return families + quotedFamily(o.face) + ", sans-serif";
}

} // namespace

std::string buildSvgPicture(const std::vector<GlyphPlacement>& glyphs, const SvgPictureOptions& o) {
    const int width = o.box.right - o.box.left;
    const int height = o.box.bottom - o.box.top;
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      std::to_string(width * o.scale) + "\" height=\"" +
                      std::to_string(height * o.scale) + "\" viewBox=\"0 0 " +
                      std::to_string(width) + " " + std::to_string(height) + "\">\n";
    svg += "<title>" + escapeXml(o.title) + "</title>\n";
    if (o.background)
        svg += "<rect width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
               "\" fill=\"" + hexColorCode(*o.background) + "\"/>\n";
    // Blanks keep their width. The face the positions were measured with, then the face asked
    // for, then the generic family where neither is installed.
    svg += "<g xml:space=\"preserve\" font-family=\"" + escapeXml(fontFamilies(o)) + "\"";
    if (o.bold)
        svg += " font-weight=\"bold\"";
    if (o.italic)
        svg += " font-style=\"italic\"";
    svg += ">\n";
    if (o.shadowColor)
        svg += textLayer(glyphs, o.box, SvgShadowOffset, SvgShadowOffset, o.shadowColor);
    if (o.lightEdgeColor && o.darkEdgeColor) {
        // Dark below-left, above-right, then light above-left, then dark below-right over it.
        svg += textLayer(glyphs, o.box, -1, 1, o.darkEdgeColor);
        svg += textLayer(glyphs, o.box, 1, -1, o.darkEdgeColor);
        svg += textLayer(glyphs, o.box, -1, -1, o.lightEdgeColor);
        svg += textLayer(glyphs, o.box, 1, 1, o.darkEdgeColor);
    }
    svg += textLayer(glyphs, o.box, 0, 0, std::nullopt);
    return svg + "</g>\n</svg>\n";
}

} // namespace tintlace
