#include "markup/BBCode.h"

#include "markup/ColorRuns.h"

#include <vector>

namespace tintlace {

namespace {

// The run's text in pieces that each end at a "[" of the text, so that every "[" of the text is
// followed by the closing tag of its piece. A forum's parser then never finds a tag that begins
// in the text ("[b]" stays those three characters), and the pieces, each in the run's colour
// and size, show the same text.
std::vector<std::string> piecesAfterBrackets(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t bracket; (bracket = text.find('[', start)) != std::string::npos;) {
        pieces.push_back(text.substr(start, bracket + 1 - start));
        start = bracket + 1;
    }
    if (start < text.size() || pieces.empty())
        pieces.push_back(text.substr(start));
    return pieces;
}

} // namespace

std::string buildBBCode(const CharTable& table, const MarkupOptions& o) {
    std::string text;
    if (o.bold)
        text += "[b]";
    if (o.italic)
        text += "[i]";
    for (const ColorRun& run : colorRuns(table, o.noStyle ? nullptr : &table.htmlSizes)) {
        for (std::string piece : piecesAfterBrackets(run.text)) {
            if (run.color)
                piece = "[color=" + hexColorCode(*run.color) + "]" + piece + "[/color]";
            if (!o.noStyle)
                piece = "[size=" + std::to_string(run.size) + "]" + piece + "[/size]";
            text += piece;
        }
    }
    if (o.italic)
        text += "[/i]";
    if (o.bold)
        text += "[/b]";
    return text;
}

} // namespace tintlace
