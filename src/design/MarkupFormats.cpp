#include "design/MarkupFormats.h"

#include "design/DesignOutputs.h"
#include "markup/AnsiText.h"
#include "markup/BBCode.h"
#include "markup/ContrastReport.h"
#include "markup/CssGradient.h"
#include "markup/HtmlTags.h"
#include "markup/MiniMessage.h"
#include "markup/MovingWeb.h"
#include "markup/StyleSpans.h"
#include "markup/TextLanguage.h"
#include "markup/WebMarkup.h"

#include <array>

namespace tintlace {

namespace {

std::string html(const CharTable& t, const Design& d) {
    return buildHtmlTags(t, markupOptionsOf(d));
}
std::string css(const CharTable& t, const Design& d) {
    return buildStyleSpans(t, markupOptionsOf(d));
}
std::string web(const CharTable& t, const Design& d) {
    return buildWebMarkup(t, markupOptionsOf(d));
}
GradientStops gradientStopsOf(const Design& d) {
    return {d.pattern, applyAutoStopMode(d.stops, d.autoMode, d.interpolation), d.interpolation};
}
std::string cssGradient(const CharTable& t, const Design& d) {
    return buildCssGradient(t, markupOptionsOf(d), gradientStopsOf(d));
}
std::string bbcode(const CharTable& t, const Design& d) {
    return buildBBCode(t, markupOptionsOf(d));
}
std::string miniMessage(const CharTable& t, const Design& d) {
    return buildMiniMessage(t, markupOptionsOf(d));
}
std::string ansi(const CharTable& t, const Design& d) {
    return buildAnsiText(t, markupOptionsOf(d));
}
std::string contrast(const CharTable& t, const Design& d) {
    return buildContrastReport(t, d.picture.background);
}

const std::array<MarkupFormatInfo, 8> Formats = {{
    {MarkupFormat::Html, "html", "the HTML markup (one FONT tag per character)",
     TINTLACE_TEXT("MarkupFormat", "HTMLタグ"), false, html},
    {MarkupFormat::StyleSheet, "css", "the style-sheet markup (one SPAN per character)",
     TINTLACE_TEXT("MarkupFormat", "スタイルシート"), false, css},
    {MarkupFormat::Web, "web", "conforming HTML (runs of one colour, the text read once)",
     TINTLACE_TEXT("MarkupFormat", "Web (HTML5)"), true, web},
    {MarkupFormat::CssGradient, "css-gradient",
     "gradient text for the web: one element, a CSS gradient\n"
     "through the stops clipped to its text (impact and neon\n"
     "patterns: as --web, a colour per character)",
     TINTLACE_TEXT("MarkupFormat", "CSSグラデーション"), true, cssGradient},
    {MarkupFormat::BBCode, "bbcode", "BBCode for forums", TINTLACE_TEXT("MarkupFormat", "BBCode"),
     true, bbcode},
    {MarkupFormat::MiniMessage, "minimessage", "MiniMessage for game chat",
     TINTLACE_TEXT("MarkupFormat", "MiniMessage"), true, miniMessage},
    {MarkupFormat::Ansi, "ansi", "24-bit colour escapes for a terminal",
     TINTLACE_TEXT("MarkupFormat", "ANSI"), true, ansi},
    {MarkupFormat::ContrastReport, "contrast-report", "a list of the characters below 3:1 contrast",
     TINTLACE_TEXT("MarkupFormat", "コントラスト報告"), true, contrast},
}};

} // namespace

std::span<const MarkupFormatInfo> markupFormats() {
    return Formats;
}

const MarkupFormatInfo& markupFormatInfo(MarkupFormat format) {
    for (const MarkupFormatInfo& info : Formats)
        if (info.format == format)
            return info;
    return Formats.front();
}

std::string buildMarkup(MarkupFormat format, const Design& design) {
    return markupFormatInfo(format).generate(charTableOf(design), design);
}

std::string buildMarkup(MarkupFormat format, const Design& design, CharTable& table) {
    fillCharTable(table, design);
    return markupFormatInfo(format).generate(table, design);
}

bool animatesAsLines(MarkupFormat format) {
    return format == MarkupFormat::MiniMessage || format == MarkupFormat::BBCode ||
           format == MarkupFormat::Ansi;
}

std::string buildFrameLines(MarkupFormat format, const Design& design) {
    std::string lines;
    for (int k = 0; k < design.animation.frames; ++k) {
        lines += markupFormatInfo(format).generate(frameCharTableOf(design, k), design);
        if (lines.empty() || lines.back() != '\n')
            lines += '\n';
    }
    return lines;
}

bool animates(MarkupFormat format) {
    return animatesAsLines(format) || format == MarkupFormat::Web ||
           format == MarkupFormat::CssGradient;
}

std::string buildMovingMarkup(MarkupFormat format, const Design& design) {
    if (animatesAsLines(format))
        return buildFrameLines(format, design);
    MovingPage page;
    page.frameMs = design.animation.frameMs;
    // The text's language where its script tells it, else the user interface's: the tag of the
    // interface's language is this text, translated.
    page.language =
        languageOfText(design.text).value_or(userText(TINTLACE_TEXT("DocumentLanguage", "ja")));
    for (int k = 0; k < design.animation.frames; ++k) {
        const CharTable frame = frameCharTableOf(design, k);
        page.frameColors.emplace_back(frame.colors.begin() + 1,
                                      frame.colors.begin() + 1 + frame.count);
    }
    const CharTable still = charTableOf(design);
    if (format == MarkupFormat::CssGradient)
        return buildMovingCssGradient(still, markupOptionsOf(design), gradientStopsOf(design),
                                      page);
    return buildMovingWebMarkup(still, markupOptionsOf(design), page);
}

bool movesIn(MarkupFormat format, const Design& design) {
    return design.animation.on && animates(format);
}

std::string markupOf(MarkupFormat format, const Design& design, CharTable& table) {
    return movesIn(format, design) ? buildMovingMarkup(format, design)
                                   : buildMarkup(format, design, table);
}

} // namespace tintlace
