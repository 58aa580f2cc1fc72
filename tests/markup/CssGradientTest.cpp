// The web's gradient text: one element through the stops, or the web markup's runs for the
// patterns that are not smooth.
#include "MarkupFixture.h"

#include "markup/CssGradient.h"
#include "markup/WebMarkup.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

using namespace testing_support;

const GradientStops redPurpleBlue{PatternKind::Gradation, kRed, 0x800080, kBlue, ColorSpace::Srgb};

TEST(CssGradient, OneElementHoldsTheTextOnceUnderItsGradient) {
    CharTable table = tableOf({{"a", kRed, 6, 32}, {" ", kRed, 6, 32}, {"<", kBlue, 6, 32}});
    EXPECT_EQ(buildCssGradient(table, MarkupOptions{}, redPurpleBlue),
              "<span style=\"display:inline-block;white-space:pre;font-size:42px;"
              "background-image:linear-gradient(to right,#ff0000,#800080,#0000ff);"
              "-webkit-background-clip:text;background-clip:text;color:transparent\">"
              "a &lt;</span><br>\r\n");
}

TEST(CssGradient, MixesInOklabOrOklchAfterTheSrgbDeclaration) {
    const std::string srgb = "background-image:linear-gradient(to right,#ff0000,#800080,#0000ff)";
    const struct {
        ColorSpace space;
        std::string expected;
    } cases[] = {
        {ColorSpace::Srgb, srgb},
        {ColorSpace::Oklab,
         srgb + ";background-image:linear-gradient(to right in oklab,#ff0000,#800080,#0000ff)"},
        {ColorSpace::Oklch,
         srgb + ";background-image:linear-gradient(to right in oklch,#ff0000,#800080,#0000ff)"},
    };
    for (const auto& c : cases) {
        GradientStops stops = redPurpleBlue;
        stops.space = c.space;
        EXPECT_EQ(cssGradientDeclarations(stops), c.expected);
    }
}

TEST(CssGradient, SizeStylesKeepEachCharactersSizeBesideOneCopyForScreenReaders) {
    MarkupOptions o;
    o.noStyle = false;
    o.bold = true;
    o.finalBreak = false;
    const std::string text = buildCssGradient(redBlankBlue(), o, redPurpleBlue);
    EXPECT_EQ(text.substr(0, text.find("background-image")),
              "<span style=\"display:inline-block;white-space:pre;font-weight:bold;");
    EXPECT_NE(text.find("\"><span style=\"" + std::string(VisuallyHiddenStyle) +
                        "\">A B</span><span aria-hidden=\"true\"><span style=\"font-size:42px\">"
                        "A</span><span style=\"font-size:37px\"> B</span></span></span>\r\n"),
              std::string::npos)
        << text;
}

TEST(CssGradient, ImpactAndNeonPatternsGiveTheWebMarkupsColours) {
    for (PatternKind pattern :
         {PatternKind::Impact, PatternKind::ThreeColorNeon, PatternKind::TwoColorNeon}) {
        GradientStops stops = redPurpleBlue;
        stops.pattern = pattern;
        EXPECT_EQ(buildCssGradient(redBlankBlue(), MarkupOptions{}, stops),
                  buildWebMarkup(redBlankBlue(), MarkupOptions{}));
    }
}

} // namespace
} // namespace tintlace
