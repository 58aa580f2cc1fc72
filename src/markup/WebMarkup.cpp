/*
 * Builds the conforming HTML markup. webFontDeclarations gathers the wrapper's declarations, and
 * buildWebMarkup writes a wrapper span around a visually hidden copy of the whole text and an
 * aria-hidden span with one styled span for each colour run. Run text is escaped before its blanks
 * become hard blanks, so the "&" of each "&nbsp;" is not escaped a second time.
 */
#include "markup/WebMarkup.h"

#include "markup/ColorRuns.h"
#include "markup/FontNames.h"
#include "markup/StyleSpans.h"
#include "platform/XmlText.h"

namespace tintlace {

const char* const VisuallyHiddenStyle = "position:absolute;width:1px;height:1px;overflow:hidden;"
                                        "clip-path:inset(50%);white-space:nowrap";

std::string withHardBlanks(std::string text) {
    // Searches again from the start on each pass; this ends because "&nbsp;" holds no blank, so
    // each pass finds the next blank still left.
    for (std::size_t at; (at = text.find(' ')) != std::string::npos;)
        text.replace(at, 1, "&nbsp;");
    return text;
}

std::string webFontDeclarations(const CharTable& table, const MarkupOptions& o) {
    std::string wrapperStyle;
    const auto declare = [&](const std::string& declaration) {
        wrapperStyle += (wrapperStyle.empty() ? "" : ";") + declaration;
    };
    if (o.fontChosen)
        declare("font-family:" + escapeXml(markupFontFamily(o.fontEntry)));
    if (o.bold)
        declare("font-weight:bold");
    if (o.italic)
        declare("font-style:italic");
    if (o.noStyle)
        declare("font-size:" + cssSizeText(table.cssSizes[1], o.usePoints));
    return wrapperStyle;
}

std::string buildWebMarkup(const CharTable& table, const MarkupOptions& o) {
    const MarkupLayout layout = markupLayout(o.linePerChar, true);
    const std::string wrapperStyle = webFontDeclarations(table, o);
    std::string text = wrapperStyle.empty() ? "<span>" : "<span style=\"" + wrapperStyle + "\">";
    text += std::string("<span style=\"") + VisuallyHiddenStyle + "\">" +
            escapeXml(tableText(table)) + "</span>";
    text += "<span aria-hidden=\"true\">" + layout.nl + layout.indent1;
    for (const ColorRun& run : colorRuns(table, o.noStyle ? nullptr : &table.cssSizes)) {
        std::string style;
        if (run.color)
            style = "color:" + hexColorCode(*run.color, run.alpha);
        if (!o.noStyle)
            style +=
                (style.empty() ? "" : ";") + ("font-size:" + cssSizeText(run.size, o.usePoints));
        text += style.empty() ? "<span>" : "<span style=\"" + style + "\">";
        // The line break and indent go before the closing ">", so in the line-per-run layout the
        // whitespace sits inside the tag and adds no visible space between runs.
        text += withHardBlanks(escapeXml(run.text)) + "</span" + layout.nl + layout.indent2 + ">";
    }
    text += layout.nl + "</span></span>";
    if (o.finalBreak)
        text += "<br>";
    text += "\r\n";
    return text;
}

} // namespace tintlace
