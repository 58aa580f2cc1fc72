#include "markup/CssGradient.h"

#include "markup/ColorRuns.h"
#include "markup/StyleSpans.h"
#include "markup/WebMarkup.h"
#include "platform/XmlText.h"

namespace tintlace {

namespace {

std::string linearGradient(const GradientStops& s, const char* space) {
    return std::string("background-image:linear-gradient(to right") + space + "," +
           hexColorCode(s.left) + "," + hexColorCode(s.center) + "," + hexColorCode(s.right) + ")";
}

// The characters in runs of one style-sheet size, each run in a span of its own.
std::string sizedRuns(const CharTable& table, bool usePoints) {
    std::string text;
    for (int i = 1; i <= table.Count;) {
        const int size = table.CssSizes[i];
        std::string run;
        for (; i <= table.Count && table.CssSizes[i] == size; ++i)
            run += table.Chars[i];
        text += "<span style=\"font-size:" + cssSizeText(size, usePoints) + "\">" + escapeXml(run) +
                "</span>";
    }
    return text;
}

} // namespace

std::string cssGradientDeclarations(const GradientStops& stops) {
    std::string declarations = linearGradient(stops, "");
    if (stops.space == ColorSpace::Oklab)
        declarations += ";" + linearGradient(stops, " in oklab");
    else if (stops.space == ColorSpace::Oklch)
        declarations += ";" + linearGradient(stops, " in oklch");
    return declarations;
}

std::string buildCssGradient(const CharTable& table, const MarkupOptions& o,
                             const GradientStops& stops) {
    if (stops.pattern != PatternKind::Gradation)
        return buildWebMarkup(table, o);

    // inline-block: the background must cover taller characters of a size style too.
    std::string style = "display:inline-block;white-space:pre";
    if (const std::string font = webFontDeclarations(table, o); !font.empty())
        style += ";" + font;
    style += ";" + cssGradientDeclarations(stops) +
             ";-webkit-background-clip:text;background-clip:text;color:transparent";

    std::string text = "<span style=\"" + style + "\">";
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

} // namespace tintlace
