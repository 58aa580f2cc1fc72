/*
 * Replaces each character's colour with the nearest of the eight Discord colours in a copy of the
 * table, so that colorRuns merges neighbours that land on one palette colour. It then writes those
 * runs inside an ansi code block, each escape taken from its colour's place in the palette.
 */
#include "markup/DiscordAnsi.h"

#include "engine/ColorSpaces.h"
#include "markup/ColorRuns.h"

#include <algorithm>

namespace tintlace {

const std::array<Color, 8>& discordColors() {
    static constexpr std::array<Color, 8> colors = {
        makeColor(0x4F, 0x54, 0x5C), // gray
        makeColor(0xDC, 0x32, 0x2F), // red
        makeColor(0x85, 0x99, 0x00), // green
        makeColor(0xB5, 0x89, 0x00), // yellow
        makeColor(0x26, 0x8B, 0xD2), // blue
        makeColor(0xD3, 0x36, 0x82), // pink
        makeColor(0x2A, 0xA1, 0x98), // cyan
        makeColor(0xFF, 0xFF, 0xFF), // white
    };
    return colors;
}

int nearestDiscordColor(Color color) {
    const Oklab lab = toOklab(color);
    int nearest = 0;
    double nearestDistance = 0;
    for (int i = 0; i < 8; ++i) {
        const Oklab other = toOklab(discordColors()[static_cast<std::size_t>(i)]);
        const double dL = lab.L - other.L, da = lab.a - other.a, db = lab.b - other.b;
        const double distance = dL * dL + da * da + db * db;
        // This compares squared OKLab distance; the strict comparison keeps the lower index on a
        // tie, and the first colour seeds the search.
        if (i == 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::string buildDiscordAnsi(const CharTable& table, const MarkupOptions& o) {
    CharTable shown = table;
    const int count = std::clamp(table.count, 0, CharTable::Capacity);
    for (int i = 1; i <= count; ++i)
        shown.colors[i] =
            discordColors()[static_cast<std::size_t>(nearestDiscordColor(table.colors[i]))];

    std::string text = "```ansi\n";
    if (o.bold)
        text += "\x1b[1m";
    for (const ColorRun& run : colorRuns(shown, nullptr)) {
        std::string escape;
        if (run.color) {
            // Every coloured run's colour in the copy came from the palette, so the search finds
            // it and its offset gives the code 30..37.
            const auto at = std::find(discordColors().begin(), discordColors().end(), *run.color);
            escape = "\x1b[" + std::to_string(30 + (at - discordColors().begin())) + "m";
        }
        text += escape;
        for (std::size_t i = 0; i < run.text.size(); ++i) {
            text += run.text[i];
            // Each backtick followed by another gets the escape written after it, so three
            // backticks become backtick, escape, backtick, escape, backtick and never close the
            // block.
            if (run.text[i] == '`' && i + 1 < run.text.size() && run.text[i + 1] == '`')
                text += escape.empty() ? std::string("\x1b[0m") : escape;
        }
    }
    return text + "\x1b[0m\n```";
}

} // namespace tintlace
