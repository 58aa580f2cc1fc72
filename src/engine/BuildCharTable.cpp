/*
 * Refills the table in a fixed order: split, colour, size. Both later steps read count and chars,
 * so splitting must come first; an empty text returns before either runs.
 */
#include "engine/BuildCharTable.h"

#include "engine/CharSplit.h"
#include "engine/SizeStyles.h"

namespace tintlace {

void buildCharTable(CharTable& table, std::string_view text, PatternKind pattern, StyleKind style,
                    int baseSize, int amount, std::span<const GradientStop> stops, ColorSpace space,
                    AnimationFrame frame) {
    splitText(text, table);
    if (table.count == 0)
        return;
    applyGradientPattern(table, pattern, stops, space, frame);
    applySizeStyle(table, style, baseSize, amount);
}

} // namespace tintlace
