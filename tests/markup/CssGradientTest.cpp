// The web's gradient text: one element through the stops, or the web markup's runs for the
// patterns that are not smooth.
#include "MarkupFixture.h"

#include "markup/CssGradient.h"
#include "markup/WebMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintlace {
namespace {

using namespace testing_support;

// A Gradation over red, purple and blue in sRGB. The expected lists further down give these stops
// no positions, so they sit where CSS's even spread would put them.
const GradientStops redPurpleBlue{PatternKind::Gradation, threeStops(kRed, 0x800080, kBlue),
                                  ColorSpace::Srgb};

// The blank stays a plain space because the span sets white-space:pre, and "<" is escaped to &lt;.
// With default options the text ends in "<br>" and CRLF.
TEST(CssGradient, OneElementHoldsTheTextOnceUnderItsGradient) {
    CharTable table = tableOf({{"a", kRed, 6, 32}, {" ", kRed, 6, 32}, {"<", kBlue, 6, 32}});
    EXPECT_EQ(buildCssGradient(table, MarkupOptions{}, redPurpleBlue),
              "<span style=\"display:inline-block;white-space:pre;font-size:42px;"
              "background-image:linear-gradient(to right,#ff0000,#800080,#0000ff);"
              "-webkit-background-clip:text;background-clip:text;color:transparent\">"
              "a &lt;</span><br>\r\n");
}

// In Oklab or Oklch the sRGB declaration comes first and a second background-image follows it. A
// browser that cannot parse "in oklab" drops only that later declaration and keeps the sRGB
// gradient.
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
    // Each case changes only the colour space of a copy, so the stops and their expected list stay
    // shared.
    for (const auto& c : cases) {
        GradientStops stops = redPurpleBlue;
        stops.space = c.space;
        EXPECT_EQ(cssGradientDeclarations(stops), c.expected);
    }
}

// Positions where CSS's even spread would not put the stop, alpha where a stop is not opaque.
TEST(CssGradient, StopsOfTheirOwnPlacesAndOpacityAsCssWritesThem) {
    // Positions are in hundredths of a percent: 2000 is 20% and 9050 is 90.5%. The optional third
    // field is alpha, appended as two hex digits, so 0x80 gives "80". The colour 0x00A5FF is
    // written #ffa500, with its low byte first.
    const struct {
        std::vector<GradientStop> stops;
        std::string list;
    } cases[] = {
        {{{kRed, 0}, {0x00A5FF, 2000}, {kBlue, 10000, 0x80}}, "#ff0000,#ffa500 20%,#0000ff80"},
        {{{kRed, 1000}, {kRed, 5000}, {kBlue, 5000}, {kBlue, 9050}},
         "#ff0000 10%,#ff0000 50%,#0000ff 50%,#0000ff 90.5%"},
        // A third is no whole hundredth: 33.33 % is written.
        {{{kRed, 0}, {kRed, 3333}, {kBlue, 6667}, {kBlue, 10000}},
         "#ff0000,#ff0000 33.33%,#0000ff 66.67%,#0000ff"},
        {{{kRed, 0}, {0, 2500}, {0, 5000}, {0, 7500, 0}, {kBlue, 10000}},
         "#ff0000,#000000,#000000,#00000000,#0000ff"},
    };
    // The stops are in Oklab, so every list appears twice: once after "to right" and once after
    // "to right in oklab".
    for (const auto& c : cases) {
        const GradientStops stops{PatternKind::Gradation, c.stops, ColorSpace::Oklab};
        EXPECT_EQ(cssGradientDeclarations(stops),
                  "background-image:linear-gradient(to right," + c.list +
                      ");background-image:linear-gradient(to right in oklab," + c.list + ")");
    }
}

// The loop holds the stops at half their places and their mirror image after them.
TEST(CssGradient, TheLoopMirrorsStopsOfTheirOwnPlaces) {
    // Stops with their own places and one partly transparent stop, in the loop form.
    const GradientStops stops{PatternKind::Gradation,
                              {{kRed, 1000}, {0x00A5FF, 3333, 0x40}, {kBlue, 8000}},
                              ColorSpace::Srgb};
    // Each place is halved, so 1000 gives 5%, 3333 gives 16.665% and 8000 gives 40%. The mirror
    // then runs back from 100%, giving 60%, 83.335% and 95%. background-size 200% stretches the
    // doubled gradient.
    EXPECT_EQ(cssLoopGradientDeclarations(stops),
              "background-image:linear-gradient(to right,#ff0000 5%,#ffa50040 16.665%,"
              "#0000ff 40%,#0000ff 60%,#ffa50040 83.335%,#ff0000 95%);background-size:200% 100%");
}

TEST(CssGradient, SizeStylesKeepEachCharactersSizeBesideOneCopyForScreenReaders) {
    // noStyle false keeps each character's own size. finalBreak false drops the trailing <br> but
    // keeps CRLF.
    MarkupOptions o;
    o.noStyle = false;
    o.bold = true;
    o.finalBreak = false;
    const std::string text = buildCssGradient(redBlankBlue(), o, redPurpleBlue);
    // The outer span carries bold ahead of the gradient and has no font-size of its own.
    EXPECT_EQ(text.substr(0, text.find("background-image")),
              "<span style=\"display:inline-block;white-space:pre;font-weight:bold;");
    // The visually hidden span holds the text once for screen readers. The sized copy sits under
    // aria-hidden, with the blank joined to "B" in one 37px run after the 42px "A".
    EXPECT_NE(text.find("\"><span style=\"" + std::string(VisuallyHiddenStyle) +
                        "\">A B</span><span aria-hidden=\"true\"><span style=\"font-size:42px\">"
                        "A</span><span style=\"font-size:37px\"> B</span></span></span>\r\n"),
              std::string::npos)
        << text;
}

// Patterns that are not smooth ignore the stops and return exactly the web markup's per-run
// colours.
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
