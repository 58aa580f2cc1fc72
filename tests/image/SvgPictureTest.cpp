/*
 * Checks the font-family list that buildSvgPicture writes for the picture's text. The face the
 * text was measured with comes first, unless it equals the chosen face ignoring case. Then come
 * the chosen face and sans-serif, each name in single quotes with any apostrophe removed.
 */
#include "image/SvgPicture.h"

#include <gtest/gtest.h>

#include <string>

namespace tintlace {
namespace {

// The font-family attribute of the picture's text.
std::string fontFamily(const SvgPictureOptions& o) {
    const std::string svg = buildSvgPicture({{"A", 0, 40, 43, 0x0000FF}}, o);
    const std::string key = "font-family=\"";
    // Reads from just past the attribute's opening quote up to the next double quote.
    const std::size_t start = svg.find(key) + key.size();
    return svg.substr(start, svg.find('"', start) - start);
}

TEST(SvgPicture, NamesTheFaceItWasMeasuredWithFirst) {
    struct Case {
        const char* name;
        std::string face, drawnFace, families;
    };
    const Case cases[] = {
        {"a substituted face", "ＭＳ Ｐゴシック", "IPAPGothic",
         "'IPAPGothic', 'ＭＳ Ｐゴシック', sans-serif"},
        {"an installed face", "DejaVu Sans", "DejaVu Sans", "'DejaVu Sans', sans-serif"},
        {"the same face in another case", "dejavu sans", "DejaVu Sans",
         "'dejavu sans', sans-serif"},
        {"nothing measured", "Arial", "", "'Arial', sans-serif"},
        {"quotation marks left out", "It's", "Ta'ta", "'Tata', 'Its', sans-serif"},
    };
    for (const Case& c : cases) {
        SvgPictureOptions o;
        o.box = Rect{0, 0, 50, 50};
        o.face = c.face;
        // An empty drawnFace means nothing was measured, so only the chosen face is named before
        // sans-serif.
        o.drawnFace = c.drawnFace;
        EXPECT_EQ(fontFamily(o), c.families) << c.name;
    }
}

} // namespace
} // namespace tintlace
