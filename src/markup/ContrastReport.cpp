/*
 * Finds the characters whose colour reads poorly on the background and lists them as tab-separated
 * lines; lowContrastChars does the test, and buildContrastReport only formats its result.
 */
#include "markup/ContrastReport.h"

#include "engine/CharSplit.h"
#include "engine/ColorSpaces.h"
#include "platform/Graphemes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tintlace {

std::vector<LowContrastChar> lowContrastChars(const CharTable& table, Color background) {
    std::vector<LowContrastChar> found;
    const int count = std::clamp(table.count, 0, CharTable::Capacity);
    for (int i = 1; i <= count; ++i) {
        // Blanks and characters for which drawsAsEmoji is true are skipped, so they never get a
        // ratio.
        if (isBlankChar(table.chars[i]) || drawsAsEmoji(table.chars[i]))
            continue;
        const double ratio = contrastRatio(table.colors[i], background);
        if (ratio < MinimumContrast)
            found.push_back({i - 1, table.chars[i], table.colors[i], ratio});
    }
    return found;
}

std::string buildContrastReport(const CharTable& table, Color background) {
    const std::vector<LowContrastChar> low = lowContrastChars(table, background);
    if (low.empty())
        return "every character reaches 3:1 against " + hexColorCode(background) + "\n";
    std::string report;
    for (const LowContrastChar& c : low) {
        char ratio[16];
        // Flooring the hundredths first keeps %.2f from rounding up: 2.996 becomes 2.99.
        std::snprintf(ratio, sizeof ratio, "%.2f", std::floor(c.ratio * 100) / 100);
        report += std::to_string(c.index) + "\t" + c.ch + "\t" + hexColorCode(c.color) + "\t" +
                  ratio + "\n";
    }
    return report;
}

} // namespace tintlace
