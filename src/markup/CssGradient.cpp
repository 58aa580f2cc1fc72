/*
 * Writes gradient text for the web: the stops become a CSS linear-gradient list laid on one span
 * and clipped to its glyphs. cssGradientDeclarations gives the still gradient and
 * cssLoopGradientDeclarations a doubled, mirrored one; both convert stops to thousandths of a
 * percent and pass them through colorStops and gradientDeclarations. cssGradientElement wraps such
 * a background around the text, and buildCssGradient uses it for the Gradation pattern.
 */
#include "markup/CssGradient.h"

#include "engine/StopList.h"
#include "markup/ColorRuns.h"
#include "markup/StyleSpans.h"
#include "markup/WebMarkup.h"
#include "platform/XmlText.h"

#include <cstdio>
#include <vector>

namespace tintlace {

namespace {

// Positions here are in thousandths of a percent, fine enough for half of a stop's position.
constexpr int Thousandths = 100000;

// One stop as written in CSS, its position in thousandths of a percent.
struct CssStop {
    Color color;
    int alpha;
    int position; // 0..Thousandths
};

std::string cssColor(const CssStop& stop) {
    std::string code = hexColorCode(stop.color);
    // Only a stop that is not opaque gets two alpha digits: alpha 128 adds "80". The mask keeps
    // the text to two digits, which the three-byte buffer holds with its terminator.
    if (stop.alpha != OpaqueAlpha) {
        char alpha[3];
        std::snprintf(alpha, sizeof alpha, "%02x", stop.alpha & 0xFF);
        code += alpha;
    }
    return code;
}

// "20%", "16.665%".
std::string cssPosition(int thousandths) {
    // The whole percent comes first, then the thousandths digit by digit until none are left, so
    // trailing zeros drop: 16665 gives "16.665%", and 20500 gives "20.5%".
    std::string text = std::to_string(thousandths / 1000);
    if (int rest = thousandths % 1000; rest != 0) {
        text += '.';
        for (int unit = 100; rest != 0; unit /= 10) {
            text += static_cast<char>('0' + rest / unit);
            rest %= unit;
        }
    }
    return text + "%";
}

std::string colorStops(const std::vector<CssStop>& stops) {
    std::vector<int> positions;
    for (const CssStop& stop : stops)
        positions.push_back(stop.position);
    // written[k] tells whether stop k carries an explicit position.
    const std::vector<bool> written = positionsToWrite(positions, Thousandths, true);
    std::string list;
    for (std::size_t k = 0; k < stops.size(); ++k)
        list += "," + cssColor(stops[k]) + (written[k] ? " " + cssPosition(stops[k].position) : "");
    return list;
}

// An sRGB gradient first, then for OKLab and OKLCH the same mixed in that space.
std::string gradientDeclarations(const std::vector<CssStop>& stops, ColorSpace space) {
    const std::string list = colorStops(stops);
    const auto linearGradient = [&list](const char* in) {
        return std::string("background-image:linear-gradient(to right") + in + list + ")";
    };
    // The plain declaration comes first so that the space-specific one after it overrides it
    // wherever it parses.
    std::string declarations = linearGradient("");
    if (space == ColorSpace::Oklab)
        declarations += ";" + linearGradient(" in oklab");
    else if (space == ColorSpace::Oklch)
        declarations += ";" + linearGradient(" in oklch");
    return declarations;
}

// The characters in runs of one style-sheet size, each run in a span of its own.
std::string sizedRuns(const CharTable& table, bool usePoints) {
    std::string text;
    // The inner loop advances i to the end of a run of equal sizes: sizes 12, 12, 20 give two
    // spans.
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
    constexpr int scale = Thousandths / FullPosition;
    std::vector<CssStop> css;
    for (const GradientStop& stop : stops.stops)
        css.push_back({stop.color, stop.alpha, stop.position * scale});
    return gradientDeclarations(css, stops.space);
}

std::string cssLoopGradientDeclarations(const GradientStops& stops) {
    // The first half holds the stops at half their positions, the second half mirrors them; a
    // last stop at 100 % meets its mirror in the middle and is written once.
    constexpr int halfScale = Thousandths / FullPosition / 2;
    std::vector<CssStop> css;
    for (const GradientStop& stop : stops.stops)
        css.push_back({stop.color, stop.alpha, stop.position * halfScale});
    // Walking back from the last stop mirrors each one to Thousandths minus its half position: a
    // stop at the middle lands at 25% and its mirror at 75%, and a first stop at 0 reappears at
    // 100%.
    for (auto stop = stops.stops.rbegin(); stop != stops.stops.rend(); ++stop)
        if (stop != stops.stops.rbegin() || stop->position != FullPosition)
            css.push_back({stop->color, stop->alpha, Thousandths - stop->position * halfScale});
    return gradientDeclarations(css, stops.space) + ";background-size:200% 100%";
}

std::string cssGradientElement(const CharTable& table, const MarkupOptions& o,
                               const std::string& background, const std::string& className) {
    // inline-block: the background must cover taller characters of a size style too.
    std::string style = "display:inline-block;white-space:pre";
    // An empty font declaration adds no stray semicolon.
    if (const std::string font = webFontDeclarations(table, o); !font.empty())
        style += ";" + font;
    style +=
        ";" + background + ";-webkit-background-clip:text;background-clip:text;color:transparent";

    std::string text = "<span" + (className.empty() ? "" : " class=\"" + className + "\"") +
                       " style=\"" + style + "\">";
    // Without a size style the text is written once. Otherwise a visually hidden copy reads the
    // text whole, while the aria-hidden sized runs are what is seen.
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
    // Other patterns keep the table's own colours through the web markup.
    if (stops.pattern != PatternKind::Gradation)
        return buildWebMarkup(table, o);
    return cssGradientElement(table, o, cssGradientDeclarations(stops), "");
}

} // namespace tintlace
