/*
 * Writes the table as one terminal line: style escapes once in front, a 24-bit colour escape
 * before each coloured run, and a reset at the end.
 */
#include "markup/AnsiText.h"

#include "markup/ColorRuns.h"

namespace tintlace {

std::string buildAnsiText(const CharTable& table, const MarkupOptions& o) {
    const std::string esc = "\x1b[";
    std::string text;
    if (o.bold)
        text += esc + "1m";
    if (o.italic)
        text += esc + "3m";
    for (const ColorRun& run : colorRuns(table, nullptr)) {
        // A run of blanks only keeps the colour set before it.
        if (run.color)
            text += esc + "38;2;" + std::to_string(colorRed(*run.color)) + ";" +
                    std::to_string(colorGreen(*run.color)) + ";" +
                    std::to_string(colorBlue(*run.color)) + "m";
        text += run.text;
    }
    return text + esc + "0m\n";
}

} // namespace tintlace
