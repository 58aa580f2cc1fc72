/*
 * Lists the markup formats, each with its command-line name, help line and window label, and turns
 * a design into the text of any of them. Each entry points at a small adapter that builds
 * MarkupOptions from the design and calls that format's generator. generateMarkup mixes
 * translucent characters over the picture background first for formats that cannot show opacity.
 * buildMarkup fills the character table, fitting the markup to the design's length limit where the
 * format allows it. markupOf chooses between that still markup and the moving form when the
 * animation is on: one line per frame for the chat formats, and a timed page for the web ones.
 */
#include "design/MarkupFormats.h"

#include "design/DesignOutputs.h"
#include "design/MarkupFit.h"
#include "markup/AnsiText.h"
#include "markup/BBCode.h"
#include "markup/ColorRuns.h"
#include "markup/ContrastReport.h"
#include "markup/CssGradient.h"
#include "markup/DiscordAnsi.h"
#include "markup/HtmlTags.h"
#include "markup/JsonText.h"
#include "markup/LegacyCodes.h"
#include "markup/MiniMessage.h"
#include "markup/MovingWeb.h"
#include "markup/StyleSpans.h"
#include "markup/TextLanguage.h"
#include "markup/WebMarkup.h"

#include <array>

namespace tintlace {

namespace {

// All adapters share one signature so that each Formats entry can hold one. They differ only in
// the generator they call and in any further value of the design they pass to it.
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
    // Pairs the pattern and the interpolation with the stops after the automatic mode is applied
    // to a copy, the same stops the character table is built from.
    return {d.pattern, applyAutoStopMode(d.stops, d.autoMode, d.interpolation), d.interpolation};
}
std::string cssGradient(const CharTable& t, const Design& d) {
    return buildCssGradient(t, markupOptionsOf(d), gradientStopsOf(d));
}
std::string bbcode(const CharTable& t, const Design& d) {
    return buildBBCode(t, markupOptionsOf(d));
}
// True when MiniMessage's own gradient, which spreads its colours evenly and opaque, draws the
// design's stops: every stop opaque and where the even spread puts it.
bool evenlySpreadAndOpaque(const std::vector<GradientStop>& stops) {
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // Stop i of n sits evenly at FullPosition·i/(n−1), rounded to the nearest by adding half
        // the divisor first. For three stops, stop 1 must be at (FullPosition + 1) / 2.
        const int even =
            static_cast<int>((FullPosition * i + (stops.size() - 1) / 2) / (stops.size() - 1));
        // A single translucent stop, or one stop away from its even spot, sends the design to the
        // per-character markup.
        if (stops[i].alpha != OpaqueAlpha || stops[i].position != even)
            return false;
    }
    return true;
}
std::string miniMessage(const CharTable& t, const Design& d) {
    const GradientStops stops = gradientStopsOf(d);
    // One gradient tag is used only for a gradation whose stops MiniMessage's even spread
    // reproduces, and never for a text that holds legacy codes.
    const bool oneTag = d.markup.gradientTag && d.pattern == PatternKind::Gradation &&
                        !holdsLegacyCode(d.text) && evenlySpreadAndOpaque(stops.stops);
    if (!oneTag)
        return buildMiniMessage(t, markupOptionsOf(d));
    std::vector<Color> colors;
    for (const GradientStop& stop : stops.stops)
        colors.push_back(stop.color);
    // The tag gets the table's plain text and the stop colours; the per-character colours of the
    // table are not used.
    return buildMiniMessageGradient(tableText(t), markupOptionsOf(d), colors);
}
std::string ampHex(const CharTable& t, const Design& d) {
    return buildAmpHex(t, markupOptionsOf(d));
}
std::string ampXHex(const CharTable& t, const Design& d) {
    return buildAmpXHex(t, markupOptionsOf(d));
}
std::string sectionHex(const CharTable& t, const Design& d) {
    return buildSectionHex(t, markupOptionsOf(d));
}
std::string braceHex(const CharTable& t, const Design& d) {
    return buildBraceHex(t, markupOptionsOf(d));
}
std::string jsonText(const CharTable& t, const Design& d) {
    // The shadow's colour is passed to the component only while the shadow is on.
    return buildJsonText(t, markupOptionsOf(d),
                         d.picture.shadow ? std::optional<Color>(d.picture.shadowColor)
                                          : std::nullopt);
}
std::string discord(const CharTable& t, const Design& d) {
    return buildDiscordAnsi(t, markupOptionsOf(d));
}
std::string ansi(const CharTable& t, const Design& d) {
    return buildAnsiText(t, markupOptionsOf(d));
}
std::string contrast(const CharTable& t, const Design& d) {
    // The report gets the picture's background and no MarkupOptions.
    return buildContrastReport(t, d.picture.background);
}

// markupFormats returns the formats in this order, and markupFormatInfo searches this array by
// format.
const std::array<MarkupFormatInfo, 14> Formats = {{
    {MarkupFormat::Html, "html", "the HTML markup (one FONT tag per character)",
     TINTLACE_TEXT("MarkupFormat", "HTMLタグ"), false, html, false, nullptr},
    {MarkupFormat::StyleSheet, "css", "the style-sheet markup (one SPAN per character)",
     TINTLACE_TEXT("MarkupFormat", "スタイルシート"), false, css, false, nullptr},
    {MarkupFormat::Web, "web", "conforming HTML (runs of one colour, the text read once)",
     TINTLACE_TEXT("MarkupFormat", "Web (HTML5)"), true, web, false, nullptr},
    {MarkupFormat::CssGradient, "css-gradient",
     "gradient text for the web: one element, a CSS gradient\n"
     "through the stops clipped to its text (impact and neon\n"
     "patterns: as --web, a colour per character)",
     TINTLACE_TEXT("MarkupFormat", "CSSグラデーション"), true, cssGradient, false, nullptr},
    {MarkupFormat::BBCode, "bbcode", "BBCode for forums", TINTLACE_TEXT("MarkupFormat", "BBCode"),
     true, bbcode, true, nullptr},
    {MarkupFormat::MiniMessage, "minimessage", "MiniMessage for game chat",
     TINTLACE_TEXT("MarkupFormat", "MiniMessage"), true, miniMessage, true, nullptr},
    {MarkupFormat::Ansi, "ansi", "24-bit colour escapes for a terminal",
     TINTLACE_TEXT("MarkupFormat", "ANSI"), true, ansi, true, nullptr},
    {MarkupFormat::ContrastReport, "contrast-report", "a list of the characters below 3:1 contrast",
     TINTLACE_TEXT("MarkupFormat", "コントラスト報告"), true, contrast, false, nullptr},
    {MarkupFormat::AmpHex, "amp-hex",
     "&#rrggbb codes for EssentialsX and most chat plugins\n"
     "(a \"&\" of the text as \"&&\"; \"\u00A7\" left out)",
     TINTLACE_TEXT("MarkupFormat", "&#RRGGBB (チャットプラグイン)"), true, ampHex, true,
     legacyLeftOut},
    {MarkupFormat::AmpXHex, "amp-x-hex",
     "&x&r&r&g&g&b&b codes for Spigot and Bukkit\n"
     "configuration files (\"\u00A7\" left out)",
     TINTLACE_TEXT("MarkupFormat", "&x&R&R&G&G&B&B (Spigot設定)"), true, ampXHex, true,
     legacyLeftOut},
    {MarkupFormat::SectionHex, "section-hex",
     "\u00A7x\u00A7r\u00A7r\u00A7g\u00A7g\u00A7b\u00A7b codes for the game's own text\n"
     "(MOTD, signs, books; \"\u00A7\" of the text left out)",
     TINTLACE_TEXT("MarkupFormat", "§x§R§R§G§G§B§B (ゲーム内テキスト)"), true, sectionHex, true,
     legacyLeftOut},
    {MarkupFormat::BraceHex, "brace-hex", "{#rrggbb} codes for CMI and TAB (\"\u00A7\" left out)",
     TINTLACE_TEXT("MarkupFormat", "{#RRGGBB} (CMI, TAB)"), true, braceHex, true, legacyLeftOut},
    {MarkupFormat::JsonText, "json-text",
     "a JSON text component for /tellraw, /title, books\n"
     "and data packs, with the shadow's colour when the\n"
     "shadow is on (\"\u00A7\" left out)",
     TINTLACE_TEXT("MarkupFormat", "JSONテキスト"), true, jsonText, true, legacyLeftOut},
    {MarkupFormat::Discord, "discord",
     "an ```ansi block for Discord: each character in\n"
     "the nearest of its eight colours (OKLab), bold but\n"
     "no italic",
     TINTLACE_TEXT("MarkupFormat", "Discord"), true, discord, true, nullptr},
}};

} // namespace

std::span<const MarkupFormatInfo> markupFormats() {
    return Formats;
}

const MarkupFormatInfo& markupFormatInfo(MarkupFormat format) {
    for (const MarkupFormatInfo& info : Formats)
        if (info.format == format)
            return info;
    // A format that is not in the array falls back to the first entry, the HTML one.
    return Formats.front();
}

std::string buildMarkup(MarkupFormat format, const Design& design) {
    CharTable table;
    // The table here is local scratch; a caller that needs the filled table uses the overload
    // below.
    return buildMarkup(format, design, table);
}

std::string buildMarkup(MarkupFormat format, const Design& design, CharTable& table) {
    // Fitting happens only for a positive limit and a format whose entry allows it. fitMarkup
    // refills the table itself and may leave its colours grouped.
    if (design.markup.maxLength > 0 && markupFormatInfo(format).fitsLength)
        return fitMarkup(format, design, table).text;
    // Without fitting, the table is refilled from the design before generation, so whatever it
    // held before is replaced.
    fillCharTable(table, design);
    return generateMarkup(format, table, design);
}

bool animatesAsLines(MarkupFormat format) {
    // These three chat formats animate as one markup per frame, each on its own line.
    return format == MarkupFormat::MiniMessage || format == MarkupFormat::BBCode ||
           format == MarkupFormat::Ansi;
}

std::string buildFrameLines(MarkupFormat format, const Design& design) {
    std::string lines;
    // Each frame goes through generateMarkup, with the same opacity handling as still markup; zero
    // frames give an empty string.
    for (int k = 0; k < design.animation.frames; ++k) {
        lines += generateMarkup(format, frameCharTableOf(design, k), design);
        // A newline is added only when the frame's markup does not already end in one, so each
        // frame starts on a new line.
        if (lines.empty() || lines.back() != '\n')
            lines += '\n';
    }
    return lines;
}

bool animates(MarkupFormat format) {
    // Web and CssGradient animate as a page rather than as lines.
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
    // Each frame gives count colours starting at slot 1, matching the table's 1-based slots.
    for (int k = 0; k < design.animation.frames; ++k) {
        const CharTable frame = frameCharTableOf(design, k);
        page.frameColors.emplace_back(frame.colors.begin() + 1,
                                      frame.colors.begin() + 1 + frame.count);
    }
    // The generators get the still table together with the colours of every frame collected above.
    const CharTable still = charTableOf(design);
    if (format == MarkupFormat::CssGradient)
        return buildMovingCssGradient(still, markupOptionsOf(design), gradientStopsOf(design),
                                      page);
    return buildMovingWebMarkup(still, markupOptionsOf(design), page);
}

bool movesIn(MarkupFormat format, const Design& design) {
    // Animation counts only when it is on and the format has a moving form; otherwise the still
    // markup is used.
    return design.animation.on && animates(format);
}

std::string markupOf(MarkupFormat format, const Design& design, CharTable& table) {
    // The moving branch does not touch `table`; only the still branch refills it.
    return movesIn(format, design) ? buildMovingMarkup(format, design)
                                   : buildMarkup(format, design, table);
}

bool showsOpacity(MarkupFormat format) {
    return format == MarkupFormat::StyleSheet || format == MarkupFormat::Web ||
           format == MarkupFormat::CssGradient;
}

std::string generateMarkup(MarkupFormat format, const CharTable& table, const Design& design) {
    const auto generate = markupFormatInfo(format).generate;
    // Style-sheet, Web and CssGradient carry opacity themselves. For every other format, a table
    // with any translucent character is flattened over the picture background before generation.
    if (showsOpacity(format) || !holdsOpacity(table))
        return generate(table, design);
    return generate(opaqueOver(table, design.picture.background), design);
}

} // namespace tintlace
