#include "markup/CssGradient.h"

#include "markup/ColorRuns.h"
#include "markup/StyleSpans.h"
#include "markup/WebMarkup.h"
#include "platform/XmlText.h"

#include <vector>

namespace tintlace {

namespace {

std::string linearGradient(const std::vector<Color>& colors, const char* space) {
    std::string gradient = std::string("background-image:linear-gradient(to right") + space;
    for (const Color color : colors)
        gradient += "," + hexColorCode(color);
    return gradient + ")";
}

// An sRGB gradient first, then for OKLab and OKLCH the same mixed in that space.
std::string gradientDeclarations(const std::vector<Color>& colors, ColorSpace space) {
    std::string declarations = linearGradient(colors, "");
    if (space == ColorSpace::Oklab)
        declarations += ";" + linearGradient(colors, " in oklab");
    else if (space == ColorSpace::Oklch)
        declarations += ";" + linearGradient(colors, " in oklch");
    return declarations;
}

// The characters in runs of one style-sheet size, each run in a span of its own.
std::string sizedRuns(const CharTable& table, bool usePoints) {
    std::string text;
    for (int i = 1; i <= table.count;) {
        const int size = table.cssSizes[i];
        std::string run;
        for (; i <= table.count && table.cssSizes[i] == size; ++i)
            run += table.chars[i];
        text += "<span style=\"font-size:" + cssSizeText(size, usePoints) + "\">" + escapeXml(run) +
                "</span>";
    }
    return text;
}

} // namespace

std::string cssGradientDeclarations(const GradientStops& stops) {
    return gradientDeclarations({stops.left, stops.center, stops.right}, stops.space);
}

std::string cssLoopGradientDeclarations(const GradientStops& stops) {
    return gradientDeclarations({stops.left, stops.center, stops.right, stops.center, stops.left},
                                stops.space) +
           ";background-size:200% 100%";
}

std::string cssGradientElement(const CharTable& table, const MarkupOptions& o,
                               const std::string& background, const std::string& className) {
    // inline-block: the background must cover taller characters of a size style too.
    std::string style = "display:inline-block;white-space:pre";
    if (const std::string font = webFontDeclarations(table, o); !font.empty())
        style += ";" + font;
    style +=
        ";" + background + ";-webkit-background-clip:text;background-clip:text;color:transparent";

    std::string text = "<span" + (className.empty() ? "" : " class=\"" + className + "\"") +
                       " style=\"" + style + "\">";
    if (o.noStyle)
        text += escapeXml(tableText(table));
    else
        text += std::string("<span style=\"") + VisuallyHiddenStyle + "\">" +
                escapeXml(tableText(table)) + "</span><span aria-hidden=\"true\">" +
                sizedRuns(table, o.usePoints) + "</span>";
    text += "</span>";
    if (o.finalBreak)
        text += "<br>";
    return text + "\r\n";
}

std::string buildCssGradient(const CharTable& table, const MarkupOptions& o,
                             const GradientStops& stops) {
    if (stops.pattern != PatternKind::Gradation)
        return buildWebMarkup(table, o);
    return cssGradientElement(table, o, cssGradientDeclarations(stops), "");
}

} // namespace tintlace
