#include "markup/StyleSpans.h"

#include <cstdio>

#include <algorithm>

#include "engine/CharSplit.h"
#include "markup/FontNames.h"
#include "platform/Cp932.h"
#include "platform/XmlText.h"

namespace tintlace {

namespace {

// The two hexadecimal digits of an opacity below full, which CSS reads after the colour's six;
// nothing for an opaque character, whose markup stays as it was.
std::string alphaHex(int alpha) {
    if (alpha >= 255)
        return {};
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02X", alpha & 0xFF);
    return digits;
}

} // namespace

std::string cssSizeText(int points, bool usePoints) {
    if (usePoints)
        return std::to_string(points) + "pt";
    const double factor = 1.33;
    return std::to_string(static_cast<int>(points * factor)) + "px"; // cut, not rounded
}

std::string buildStyleSpans(const CharTable& table, const MarkupOptions& o) {
    const auto tag = [&](std::string piece) { return o.lowerCase ? ansiLowerCase(piece) : piece; };
    const bool outer = o.fontChosen || o.noStyle || o.italic || o.bold;
    const MarkupLayout layout = markupLayout(o.linePerChar, outer);

    std::string text;
    if (o.comment)
        text += "<!--" + escapeCommentText(o.editText) + "-->\r\n";
    if (outer) {
        std::string declarations;
        const auto declare = [&](const std::string& declaration) {
            if (!declarations.empty())
                declarations += "; ";
            declarations += declaration;
        };
        if (o.fontChosen)
            declare("font-family:" + markupFontFamily(o.fontEntry));
        // For an empty text slot 1 still holds the size of the last non-empty one; it is read
        // all the same, so that pasted markup stays exactly as users know it.
        if (o.noStyle)
            declare("font-size:" + cssSizeText(table.cssSizes[1], o.usePoints));
        if (o.italic)
            declare("font-style:italic");
        if (o.bold)
            // The blank before this declaration is part of the markup users have always
            // pasted; it is kept so that their pages stay byte for byte as they were.
            declare(" font-weight:bold");
        text += tag("<SPAN STYLE=") + "\"" + declarations + "\">" + layout.nl;
    }

    text += layout.indent1;
    const int count = std::min(table.count, CharTable::Capacity);
    for (int i = 1; i <= count; ++i) {
        const std::string& ch = table.chars[i];
        text += tag("<SPAN STYLE=") + "\"";
        const bool coloured = !isBlankChar(ch);
        if (coloured)
            text += tag("color:#" + htmlHex(table.colors[i]) + alphaHex(table.alphas[i]));
        if (!o.noStyle) {
            if (coloured)
                text += "; ";
            text += "font-size:" + cssSizeText(table.cssSizes[i], o.usePoints);
        }
        text += "\">";
        text += ch == " " ? "&nbsp;" : ch;
        text += tag("</SPAN") + layout.nl + layout.indent2 + ">";
    }
    text += layout.nl;

    if (outer)
        text += tag("</SPAN>") + layout.nl;
    if (o.finalBreak)
        text += "<BR>";
    text += "\r\n";
    return text;
}

} // namespace tintlace
