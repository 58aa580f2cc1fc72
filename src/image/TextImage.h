#pragma once
// The text image renderer: draws the coloured characters of a CharTable onto a canvas, with the
// drop shadow, the two-tone edge and the dotted frame of the graphic tab, and reports the box
// that holds the drawn text.
//
//   fill background, fill the character table
//     -> drawTextImage(canvas, table, options) -> text box
//     -> export cuts clipToImage(text box) out of the same image
#include "engine/CharTable.h"
#include "engine/Defaults.h"
#include "image/Canvas.h"
#include "image/Rect.h"

#include <string>

namespace tintlace {

// The preview image's size in pixels.
inline constexpr int PreviewImageWidth = 800;
inline constexpr int PreviewImageHeight = 65;

// The colour of the dotted frame around the box on the graphic tab.
inline constexpr Color FrameColor = 0x606060;

// The point size the HTML tab draws an HTML size 1..7 with (1 -> 8 ... 7 -> 36). Sizes outside
// 1..7 are taken as the nearest of them.
int htmlPointSizes(int htmlSize);

struct TextImageOptions {
    bool htmlTab = false;    // sizes from htmlSizes through htmlPointSizes, else cssSizes
    bool graphicTab = false; // shadow, edge and frame are drawn only here
    bool bold = false;
    bool italic = false;
    bool shadow = false;
    bool edge = false;
    std::string face; // UTF-8: the face to draw with
    Color shadowColor = defaults::ShadowColor;
    Color lightEdgeColor = defaults::LightEdgeColor;
    Color darkEdgeColor = defaults::DarkEdgeColor;
    // What a character that is not opaque is drawn mixed over: the picture's background.
    Color background = defaults::Background;
    // The right edge the box is kept within: the preview image's, or wider for a picture
    // that holds the whole text.
    int imageWidth = PreviewImageWidth;
};

// Draws characters 1..count of the table, each in its colour and size, standing on row 45, and
// returns the box that holds them (shadow and edge included, frame excluded). The background
// must already be filled. An empty table gives the box left 5, top 45, right 11, bottom 0.
Rect drawTextImage(Canvas& canvas, const CharTable& table, const TextImageOptions& options);

} // namespace tintlace
