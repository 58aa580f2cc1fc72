#include "markup/MiniMessage.h"

#include "markup/ColorRuns.h"

namespace tintlace {

std::string buildMiniMessage(const CharTable& table, const MarkupOptions& o) {
    std::string text;
    if (o.bold)
        text += "<b>";
    if (o.italic)
        text += "<i>";
    for (const ColorRun& run : colorRuns(table, nullptr)) {
        if (run.color)
            text += "<" + hexColorCode(*run.color) + ">";
        for (char c : run.text) {
            if (c == '<' || c == '\\')
                text += '\\';
            text += c;
        }
    }
    return text;
}

} // namespace tintlace
