#pragma once
// The picture as SVG 1.1 with real text: one <text> holding the whole text with a <tspan> per
// character in its colour and size, the shadow and the edge as offset copies drawn under it
// in the order the picture draws them, a background rectangle unless transparent, and a
// <title> holding the text. No raster image inside.
#include "image/Rect.h"
#include "platform/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace tintlace {

// Where one character stands, as the picture lays it out.
struct GlyphPlacement {
    std::string ch; // UTF-8
    int x = 0;
    int baseline = 0;
    int pixelSize = 0;
    Color color = 0;
    // The advance the picture gives a character drawn from another face than the text's (an
    // emoji, a character the face lacks), whose width a browser would take from a face of its
    // own choosing; the SVG then tells the browser to fit the character into it. 0: none.
    int fittedAdvance = 0;
};

struct SvgPictureOptions {
    Rect box; // the part of the layout the picture shows
    int scale = 1;
    std::optional<Color> background; // none: transparent
    std::string face;                // UTF-8, the face the design asks for
    // The installed family the positions were measured with (UTF-8); named first, so that a
    // renderer draws with it rather than with what it would choose for `face` itself.
    std::string drawnFace;
    bool bold = false, italic = false;
    std::optional<Color> shadowColor;                   // none: no shadow
    std::optional<Color> lightEdgeColor, darkEdgeColor; // none: no edge
    std::string title;                                  // UTF-8, the whole text
};

// The offsets of the shadow copy and of the edge copies, as the picture draws them.
inline constexpr int SvgShadowOffset = 3;

std::string buildSvgPicture(const std::vector<GlyphPlacement>& glyphs,
                            const SvgPictureOptions& options);

} // namespace tintlace
