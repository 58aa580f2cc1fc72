#include "image/TextImage.h"

#include "engine/Gradient.h"

#include <algorithm>
#include <array>

namespace tintlace {

namespace {

// Where the text starts and the row the characters stand on.
constexpr int TextStartX = 8;
constexpr int BaseRow = 45;
constexpr int ShadowOffset = 3;
constexpr int EdgeWidth = 1;
// Room left beside the text on both sides of the box.
constexpr int SideMargin = 3;

// Top of a cell of height h whose upper 85 percent lies above the base row:
// 45 - h * 0.85 truncated toward zero, computed in integers so that no rounding of 0.85 can
// move an exact result to the row above.
int cellTop(int h) {
    return (BaseRow * 100 - h * 85) / 100;
}

} // namespace

int htmlPointSizes(int htmlSize) {
    static constexpr std::array<int, 7> points{8, 10, 12, 14, 18, 24, 36};
    return points[std::clamp(htmlSize, 1, 7) - 1];
}

Rect drawTextImage(Canvas& canvas, const CharTable& table, const TextImageOptions& options) {
    // The box starts as an inverted one on the base row; an empty text leaves it so (Left 5,
    // Top 45, Right 11, Bottom 0), which the export reads as "no picture" and the graphic tab
    // frames as drawn ever since.
    Rect box{TextStartX, BaseRow, 0, 0};
    int shadow = 0;
    int edge = 0;
    int penX = TextStartX;
    int lastHeight = 0;
    FontSpec font{options.face, 0, options.bold, options.italic};

    const int count = std::clamp(table.count, 0, CharTable::Capacity);
    for (int i = 1; i <= count; ++i) {
        font.pointSize = options.htmlTab ? htmlPointSizes(table.htmlSizes[i]) : table.cssSizes[i];
        canvas.setFont(font);
        const std::string& ch = table.chars[i];
        const int x = penX;
        const int h = canvas.textHeight(table.chars[1]);
        const int y = cellTop(h);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y + h);
        lastHeight = canvas.textHeight(ch);

        // A character that starts more than its own height right of the image draws nothing
        // there: only its advance counts. (Slanted and swash glyphs reach left of their cell,
        // up to about one em; the edge copy one pixel more.)
        if (x - lastHeight - 1 >= options.imageWidth) {
            if (const int advance = canvas.textWidth(ch); advance >= 0) {
                penX = x + advance;
                continue;
            }
        }

        if (options.graphicTab) {
            if (options.shadow) {
                shadow = ShadowOffset;
                canvas.textOut(x + ShadowOffset, y + ShadowOffset, ch, options.shadowColor);
            }
            if (options.edge) {
                // Dark below-left, above-right, then light above-left, then dark below-right
                // over it: the light tone stays only on the upper-left side of the strokes.
                edge = EdgeWidth;
                canvas.textOut(x - 1, y + 1, ch, options.darkEdgeColor);
                canvas.textOut(x + 1, y - 1, ch, options.darkEdgeColor);
                canvas.textOut(x - 1, y - 1, ch, options.lightEdgeColor);
                canvas.textOut(x + 1, y + 1, ch, options.darkEdgeColor);
            }
        }
        const Color color = table.alphas[i] == OpaqueAlpha
                                ? table.colors[i]
                                : colorOver(table.colors[i], table.alphas[i], options.background);
        penX = x + canvas.textOut(x, y, ch, color);
    }

    box.right = penX + shadow + edge + SideMargin;
    box.bottom += shadow + edge;
    box.left -= edge + SideMargin;
    box.top -= edge;
    if (options.italic)
        box.right += lastHeight / 2; // room for the slant of the last character
    box.right = std::min(box.right, options.imageWidth);
    box.top = std::max(box.top, 0);

    if (options.graphicTab)
        canvas.dottedRect(Rect{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1},
                          FrameColor);
    return box;
}

} // namespace tintlace
