#include "markup/MovingWeb.h"

#include "engine/CharSplit.h"
#include "markup/ColorRuns.h"
#include "markup/StyleSpans.h"
#include "markup/WebMarkup.h"
#include "platform/XmlText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace tintlace {

namespace {

// Stands for the document's name until the document is known. The markup never holds a C0
// control of its own: the text refuses them and every other part is made here.
constexpr char NamePlaceholder = '\x01';

std::string hashHex(std::string_view bytes) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash));
    return hex;
}

// The share of the loop at which frame `k` of `count` starts: "4.1667%".
std::string percentOf(int k, int count) {
    char number[32];
    std::snprintf(number, sizeof number, "%.4f", 100.0 * k / count);
    std::string text = number;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text + "%";
}

// The title a page must have: the text, or the program's name for a text of blanks only.
std::string titleOf(const CharTable& table) {
    for (int i = 1; i <= table.count; ++i)
        if (!isBlankChar(table.chars[i]))
            return escapeXml(tableText(table));
    return "TINTLACE";
}

// The document around the style sheet and the element, every placeholder named after it.
std::string document(const CharTable& still, const MovingPage& page, const std::string& sheet,
                     const std::string& element) {
    const std::string html =
        page.language.empty() ? "<html>" : "<html lang=\"" + escapeXml(page.language) + "\">";
    std::string text = "<!DOCTYPE html>\r\n" + html +
                       "\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>" + titleOf(still) +
                       "</title>\r\n<style>\r\n" + sheet + "</style>\r\n</head>\r\n<body>\r\n" +
                       element + "</body>\r\n</html>\r\n";
    const std::string name = "tintlace-" + hashHex(text);
    std::string named;
    for (const char c : text) {
        if (c == NamePlaceholder)
            named += name;
        else
            named += c;
    }
    return named;
}

std::string loopMs(const MovingPage& page) {
    return std::to_string(page.frameMs * static_cast<int>(page.frameColors.size())) + "ms";
}

// Characters of one still colour and size that change colour alike; `moving` numbers the
// colours' @keyframes (0: the colour stays). Blanks join any run, as in colorRuns.
struct MovingRun {
    std::string text;
    std::optional<Color> color;
    int moving = 0;
    int size = 0;
};

// The colours character `i` takes through the frames.
std::vector<Color> colorsOf(const CharTable& still, const MovingPage& page, int i) {
    std::vector<Color> colors;
    for (const std::vector<Color>& frame : page.frameColors)
        colors.push_back(static_cast<std::size_t>(i - 1) < frame.size()
                             ? frame[static_cast<std::size_t>(i - 1)]
                             : still.colors[i]);
    return colors;
}

// The @keyframes of one character's colours: a keyframe where the colour changes, and the
// first colour again at the end. step-end holds each colour until the next keyframe.
std::string colorKeyframes(int number, const std::vector<Color>& colors) {
    const std::string name = NamePlaceholder + std::string("-") + std::to_string(number);
    std::string text = "@keyframes " + name + "{0%,100%{color:" + hexColorCode(colors[0]) + "}";
    for (std::size_t k = 1; k < colors.size(); ++k)
        if (colors[k] != colors[k - 1])
            text += percentOf(static_cast<int>(k), static_cast<int>(colors.size())) +
                    "{color:" + hexColorCode(colors[k]) + "}";
    return "." + name + "{animation-name:" + name + "}\r\n" + text + "}\r\n";
}

} // namespace

std::string buildMovingWebMarkup(const CharTable& still, const MarkupOptions& o,
                                 const MovingPage& page) {
    const std::string animated = std::string(".") + NamePlaceholder + " span";
    std::string sheet = animated + "{animation-duration:" + loopMs(page) +
                        ";animation-timing-function:step-end;animation-iteration-count:infinite}"
                        "\r\n";
    std::map<std::vector<Color>, int> numbers;
    std::vector<MovingRun> runs;
    for (int i = 1; i <= still.count; ++i) {
        const std::string& ch = still.chars[i];
        std::optional<Color> color;
        int moving = 0;
        if (!isBlankChar(ch)) {
            color = still.colors[i];
            const std::vector<Color> colors = colorsOf(still, page, i);
            if (std::adjacent_find(colors.begin(), colors.end(), std::not_equal_to<>()) !=
                colors.end()) {
                auto [at, added] = numbers.emplace(colors, static_cast<int>(numbers.size()) + 1);
                if (added)
                    sheet += colorKeyframes(at->second, colors);
                moving = at->second;
            }
        }
        const int size = o.noStyle ? 0 : still.cssSizes[i];
        const bool joins = !runs.empty() && runs.back().size == size &&
                           (!color || !runs.back().color ||
                            (runs.back().color == color && runs.back().moving == moving));
        if (!joins)
            runs.push_back({"", color, moving, size});
        MovingRun& run = runs.back();
        run.text += ch;
        if (color) {
            run.color = color;
            run.moving = moving;
        }
    }
    sheet += "@media (prefers-reduced-motion:reduce){" + animated + "{animation:none}}\r\n";

    const MarkupLayout layout = markupLayout(o.linePerChar, true);
    const std::string wrapperStyle = webFontDeclarations(still, o);
    std::string text = std::string("<span class=\"") + NamePlaceholder + "\"" +
                       (wrapperStyle.empty() ? "" : " style=\"" + wrapperStyle + "\"") + ">";
    text += std::string("<span style=\"") + VisuallyHiddenStyle + "\">" +
            escapeXml(tableText(still)) + "</span>";
    text += "<span aria-hidden=\"true\">" + layout.nl + layout.indent1;
    for (const MovingRun& run : runs) {
        std::string style;
        if (run.color)
            style = "color:" + hexColorCode(*run.color);
        if (!o.noStyle)
            style +=
                (style.empty() ? "" : ";") + ("font-size:" + cssSizeText(run.size, o.usePoints));
        text += "<span";
        if (run.moving > 0)
            text += std::string(" class=\"") + NamePlaceholder + "-" + std::to_string(run.moving) +
                    "\"";
        if (!style.empty())
            text += " style=\"" + style + "\"";
        text +=
            ">" + withHardBlanks(escapeXml(run.text)) + "</span" + layout.nl + layout.indent2 + ">";
    }
    text += layout.nl + "</span></span>";
    if (o.finalBreak)
        text += "<br>";
    text += "\r\n";
    return document(still, page, sheet, text);
}

std::string buildMovingCssGradient(const CharTable& still, const MarkupOptions& o,
                                   const GradientStops& stops, const MovingPage& page) {
    if (stops.pattern != PatternKind::Gradation)
        return buildMovingWebMarkup(still, o, page);
    const std::string name(1, NamePlaceholder);
    // Moving the loop gradient by its own width to the right: a percentage of the background
    // position counts the element's width less the gradient's, here minus the element's.
    const std::string sheet = "." + name + "{animation:" + name + " " + loopMs(page) + " steps(" +
                              std::to_string(page.frameColors.size()) +
                              ") infinite}\r\n@keyframes " + name +
                              "{from{background-position:0 0}to{background-position:-200% 0}}\r\n"
                              "@media (prefers-reduced-motion:reduce){." +
                              name + "{animation:none}}\r\n";
    return document(still, page, sheet,
                    cssGradientElement(still, o, cssLoopGradientDeclarations(stops), name));
}

} // namespace tintlace
