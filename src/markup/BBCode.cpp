#include "markup/BBCode.h"

#include "markup/ColorRuns.h"

namespace tintlace {

std::string buildBBCode(const CharTable& table, const MarkupOptions& o) {
    std::string text;
    if (o.bold)
        text += "[b]";
    if (o.italic)
        text += "[i]";
    for (const ColorRun& run : colorRuns(table, o.noStyle ? nullptr : &table.HtmlSizes)) {
        std::string piece = run.text;
        if (run.color)
            piece = "[color=" + hexColorCode(*run.color) + "]" + piece + "[/color]";
        if (!o.noStyle)
            piece = "[size=" + std::to_string(run.size) + "]" + piece + "[/size]";
        text += piece;
    }
    if (o.italic)
        text += "[/i]";
    if (o.bold)
        text += "[/b]";
    return text;
}

} // namespace tintlace
