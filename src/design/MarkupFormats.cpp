#include "design/MarkupFormats.h"

#include "design/DesignOutputs.h"
#include "markup/HtmlTags.h"
#include "markup/StyleSpans.h"

#include <array>

namespace tintlace {

namespace {

const std::array<MarkupFormatInfo, 2> Formats = {{
    {MarkupFormat::Html, "html", "HTML, one FONT tag per character", OutputTab::Html,
     [](const CharTable& t, const Design& d) { return buildHtmlTags(t, markupOptionsOf(d)); }},
    {MarkupFormat::StyleSheet, "css", "style-sheet SPANs, one per character",
     OutputTab::StyleSheet,
     [](const CharTable& t, const Design& d) { return buildStyleSpans(t, markupOptionsOf(d)); }},
}};

} // namespace

std::span<const MarkupFormatInfo> markupFormats() { return Formats; }

const MarkupFormatInfo& markupFormatInfo(MarkupFormat format) {
    for (const MarkupFormatInfo& info : Formats)
        if (info.format == format)
            return info;
    return Formats.front();
}

std::string buildMarkup(MarkupFormat format, const CharTable& table, const Design& design) {
    return markupFormatInfo(format).generate(table, design);
}

} // namespace tintlace
