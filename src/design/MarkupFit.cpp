#include "design/MarkupFit.h"

#include "design/DesignOutputs.h"
#include "engine/CharSplit.h"
#include "markup/ColorRuns.h"

#include <algorithm>
#include <vector>

namespace tintlace {

int utf16Length(std::string_view utf8) {
    int units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) // the first byte of a code point
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

int colourCount(const CharTable& table) {
    const std::vector<ColorRun> runs = colorRuns(table, nullptr);
    return static_cast<int>(std::count_if(
        runs.begin(), runs.end(), [](const ColorRun& run) { return run.color.has_value(); }));
}

CharTable withColourGroups(const CharTable& table, int groups) {
    std::vector<int> coloured;
    const int count = std::clamp(table.count, 0, CharTable::Capacity);
    for (int i = 1; i <= count; ++i)
        if (!isBlankChar(table.chars[i]))
            coloured.push_back(i);
    CharTable grouped = table;
    const int n = static_cast<int>(coloured.size());
    groups = std::clamp(groups, 1, std::max(n, 1));
    for (int g = 0, start = 0; g < groups && n > 0; ++g) {
        const int size = n / groups + (g < n % groups ? 1 : 0);
        const Color colour =
            table.colors[coloured[static_cast<std::size_t>(start + (size - 1) / 2)]];
        for (int k = start; k < start + size; ++k)
            grouped.colors[coloured[static_cast<std::size_t>(k)]] = colour;
        start += size;
    }
    return grouped;
}

MarkupFit fitMarkup(MarkupFormat format, const Design& design, CharTable& table) {
    const MarkupFormatInfo& info = markupFormatInfo(format);
    fillCharTable(table, design);
    MarkupFit fit;
    fit.text = generateMarkup(format, table, design);
    fit.length = utf16Length(fit.text);
    fit.designColours = colourCount(table);
    fit.colours = fit.designColours;
    const int limit = design.markup.maxLength;
    if (limit <= 0 || !info.fitsLength || fit.length <= limit)
        return fit;

    // Fewer colours: the per-run markup (not MiniMessage's one gradient tag), from as many
    // groups as there are coloured characters down to one, the first that fits. The lengths
    // need not fall with each group less (a merged run can split a code the text needed
    // parted), so every count is tried until one fits.
    Design perRun = design;
    perRun.markup.gradientTag = false;
    int coloured = 0;
    for (int i = 1; i <= std::clamp(table.count, 0, CharTable::Capacity); ++i)
        coloured += isBlankChar(table.chars[i]) ? 0 : 1;
    MarkupFit shortest = fit;
    shortest.fits = false;
    for (int groups = coloured; groups >= 1; --groups) {
        const CharTable grouped = withColourGroups(table, groups);
        MarkupFit tried;
        tried.text = generateMarkup(format, grouped, perRun);
        tried.length = utf16Length(tried.text);
        tried.colours = colourCount(grouped);
        tried.designColours = fit.designColours;
        if (tried.length <= limit) {
            table = grouped;
            return tried;
        }
        if (tried.length < shortest.length) {
            tried.fits = false;
            shortest = std::move(tried);
        }
    }
    return shortest;
}

} // namespace tintlace
