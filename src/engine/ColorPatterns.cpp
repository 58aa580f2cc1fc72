#include "engine/ColorPatterns.h"

#include "engine/CharSplit.h"

namespace tintlace {

namespace {

// Left to Center over the first (count - 1) / 2 characters, Center on the next, then on
// towards Right; the last character can stop short of Right.
void gradation(CharTable& t, Color left, Color center, Color right, ColorSpace space) {
    const int n = t.count;
    const int m = (n - 1) / 2; // characters before the one that gets Center
    for (int i = 1; i <= m; ++i)
        t.colors[i] = mixColors(left, center, i - 1, m, space);
    const int q = n - m - 1; // characters after the one that gets Center
    for (int i = m + 1; i <= n; ++i)
        t.colors[i] = q > 0 ? mixColors(center, right, i - m - 1, q, space) : center;
}

void impact(CharTable& t, Color left, Color center, Color right, ColorSpace space) {
    const int n = t.count;
    t.colors[1] = left;
    for (int i = 2; i <= n; ++i)
        t.colors[i] = n > 2 ? mixColors(center, right, i - 2, n - 2, space) : center;
}

void neon(CharTable& t, const Color* cycle, int cycleLength) {
    int k = 0;
    for (int i = 1; i <= t.count; ++i) {
        t.colors[i] = cycle[k % cycleLength];
        if (!isBlankChar(t.chars[i]))
            ++k;
    }
}

} // namespace

void applyColorPattern(CharTable& table, PatternKind pattern, Color left, Color center, Color right,
                       ColorSpace space) {
    if (table.count < 1)
        return;
    switch (pattern) {
    case PatternKind::Gradation:
        gradation(table, left, center, right, space);
        break;
    case PatternKind::Impact:
        impact(table, left, center, right, space);
        break;
    case PatternKind::ThreeColorNeon: {
        const Color cycle[] = {left, center, right};
        neon(table, cycle, 3);
        break;
    }
    case PatternKind::TwoColorNeon: {
        const Color cycle[] = {left, right};
        neon(table, cycle, 2);
        break;
    }
    }
}

} // namespace tintlace
