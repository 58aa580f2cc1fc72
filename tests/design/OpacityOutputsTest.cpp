// A stop's opacity in the outputs: the CSS outputs carry it as colours with alpha, the others
// show the colour mixed over the background, and an opaque design's markup is as it was.
#include "design/DesignOutputs.h"
#include "design/MarkupFormats.h"
#include "engine/StopList.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

Design halfBlueDesign() {
    Design d;
    d.text = "ab";
    d.stops = parseStopList("FF0000, 0000FF80");
    d.picture.background = 0xFFFFFF; // white
    return d;
}

TEST(OpacityOutputs, CssCarriesItAndTheOthersMixItOverTheBackground) {
    const Design d = halfBlueDesign();
    struct Case {
        MarkupFormat format;
        const char* shown; // how the half-transparent blue of "b" appears
    };
    const Case cases[] = {
        {MarkupFormat::StyleSheet, "color:#0000ff80"},
        {MarkupFormat::Web, "color:#0000ff80"},
        {MarkupFormat::CssGradient, "#0000ff80"},
        {MarkupFormat::Html, "#7f7fff"},
        {MarkupFormat::BBCode, "#7f7fff"},
        {MarkupFormat::MiniMessage, "#7f7fff"},
        {MarkupFormat::BraceHex, "#7f7fff"},
    };
    for (const Case& c : cases) {
        const std::string markup = buildMarkup(c.format, d);
        EXPECT_NE(markup.find(c.shown), std::string::npos)
            << markupFormatInfo(c.format).option << ": " << markup;
    }
}

TEST(OpacityOutputs, PicturesDrawTheMixedColour) {
    const Design d = halfBlueDesign();
    const CharTable table = charTableOf(d);
    ASSERT_TRUE(holdsOpacity(table));
    const CharTable shown = opaqueOver(table, d.picture.background);
    EXPECT_FALSE(holdsOpacity(shown));
    EXPECT_EQ(shown.colors[2], colorOver(table.colors[2], table.alphas[2], 0xFFFFFF));
    EXPECT_EQ(textImageOptionsOf(d, OutputTab::Graphic).background, Color{0xFFFFFF});
}

} // namespace
} // namespace tintlace
