/*
 * Groups the table's characters into runs for the markup writers and joins them as plain text,
 * both over characters 1..count with count clamped into 0..Capacity.
 */
#include "markup/ColorRuns.h"

#include "engine/CharSplit.h"

#include <algorithm>

namespace tintlace {

std::vector<ColorRun> colorRuns(const CharTable& table, const TableSizes* sizes) {
    std::vector<ColorRun> runs;
    const int count = std::clamp(table.count, 0, CharTable::Capacity);
    for (int i = 1; i <= count; ++i) {
        const std::string& ch = table.chars[i];
        const std::optional<Color> color =
            isBlankChar(ch) ? std::nullopt : std::optional<Color>(table.colors[i]);
        const int size = sizes ? (*sizes)[i] : 0;
        const int alpha = table.alphas[i];
        // A character joins the last run when the sizes match and it is blank, the run is still
        // colourless, or colour and alpha both match: a red "a", a blank and a red "b" make one
        // run.
        const bool joins = !runs.empty() && runs.back().size == size &&
                           (!color || !runs.back().color ||
                            (runs.back().color == color && runs.back().alpha == alpha));
        if (!joins)
            runs.push_back({"", color, alpha, size});
        ColorRun& run = runs.back();
        run.text += ch;
        // Blanks never set a run's colour; the first coloured character does.
        if (color) {
            run.color = color;
            run.alpha = alpha;
        }
    }
    return runs;
}

std::string tableText(const CharTable& table) {
    std::string text;
    const int count = std::clamp(table.count, 0, CharTable::Capacity);
    for (int i = 1; i <= count; ++i)
        text += table.chars[i];
    return text;
}

} // namespace tintlace
