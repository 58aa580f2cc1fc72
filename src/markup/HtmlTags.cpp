#include "markup/HtmlTags.h"

#include <algorithm>

#include "engine/CharSplit.h"
#include "markup/FontNames.h"
#include "platform/Cp932.h"
#include "platform/XmlText.h"

namespace tintlace {

std::string buildHtmlTags(const CharTable& table, const MarkupOptions& o) {
    // Everything passed through tag is folded, so colour digits and sizes become lower case too,
    // while the family list is appended outside it.
    const auto tag = [&](std::string piece) { return o.lowerCase ? ansiLowerCase(piece) : piece; };
    // Quotation marks around a value, left out under noQuotes where the value allows it.
    const auto quoted = [&](const std::string& value) {
        const std::string q = o.noQuotes && allowsUnquotedAttribute(value) ? "" : "\"";
        return q + value + q;
    };
    const bool outer = o.fontChosen || o.noStyle;
    const MarkupLayout layout = markupLayout(o.linePerChar, outer);

    std::string text;
    if (o.comment)
        text += "<!--" + escapeCommentText(o.editText) + "-->\r\n";
    if (o.italic)
        text += tag("<I>");
    if (o.bold)
        text += tag("<B>");
    if (outer) {
        text += tag("<FONT");
        if (o.fontChosen)
            text += tag(" FACE=") + quoted(markupFontFamily(o.fontEntry));
        if (o.noStyle)
            text += tag(" SIZE=" + o.sizeText);
        text += ">";
    }
    if (o.italic || o.bold || outer)
        text += layout.nl;

    text += layout.indent1;
    // Clamped to the table's capacity; characters start at index 1.
    const int count = std::min(table.count, CharTable::Capacity);
    for (int i = 1; i <= count; ++i) {
        const std::string& ch = table.chars[i];
        text += tag("<FONT");
        if (!isBlankChar(ch))
            text += tag(" COLOR=" + quoted("#" + htmlHex(table.colors[i])));
        if (!o.noStyle)
            text += tag(" SIZE=" + quoted(std::to_string(table.htmlSizes[i])));
        text += ">";
        text += ch == " " ? "&nbsp;" : ch;
        // The break falls inside the closing tag, before its ">", so no white space stands between
        // two characters' tags.
        text += tag("</FONT") + layout.nl + layout.indent2 + ">";
    }
    text += layout.nl;

    if (outer)
        text += tag("</FONT>");
    if (o.bold)
        text += tag("</B>");
    if (o.italic)
        text += tag("</I>");
    if (o.finalBreak)
        text += tag("<BR>");
    text += "\r\n";
    return text;
}

} // namespace tintlace
