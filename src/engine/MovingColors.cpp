#include "engine/MovingColors.h"

#include "engine/CharSplit.h"

#include <cmath>

namespace tintlace {

namespace {

// How far the frame lies into the loop: 0 <= phase < 1.
double phaseOf(AnimationFrame frame) {
    const int count = std::max(frame.count, 1);
    const int index = ((frame.index % count) + count) % count;
    return static_cast<double>(index) / count;
}

// The still position (0..length) whose colour lands on `position` when the colours
// Start..End..Start, a loop of twice `length`, have moved on by `phase` of the loop.
double movedPosition(int position, int length, double phase) {
    const double loop = 2.0 * length;
    double at = std::fmod(position - phase * loop, loop);
    if (at < 0)
        at += loop;
    return at > length ? loop - at : at;
}

void gradation(CharTable& t, Color left, Color center, Color right, ColorSpace space,
               double phase) {
    const int n = t.count;
    const int m = (n - 1) / 2; // steps from Left to Center, as the still has them
    const int q = n - m - 1;   // steps from Center to Right
    for (int i = 1; i <= n; ++i) {
        const double at = movedPosition(i - 1, n - 1, phase);
        // Center starts the second part, as on the still's character m + 1.
        t.colors[i] = at < m  ? mixColorsAt(left, center, at, m, space)
                      : q > 0 ? mixColorsAt(center, right, at - m, q, space)
                              : center;
    }
}

void impact(CharTable& t, Color left, Color center, Color right, ColorSpace space, double phase) {
    const int n = t.count;
    t.colors[1] = left;
    for (int i = 2; i <= n; ++i)
        t.colors[i] =
            n > 2 ? mixColorsAt(center, right, movedPosition(i - 2, n - 2, phase), n - 2, space)
                  : center;
}

void neon(CharTable& t, const Color* cycle, int cycleLength, double phase) {
    // Moving right: each character takes the stop its left neighbour had.
    int k = (cycleLength - static_cast<int>(phase * cycleLength)) % cycleLength;
    for (int i = 1; i <= t.count; ++i) {
        t.colors[i] = cycle[k % cycleLength];
        if (!isBlankChar(t.chars[i]))
            ++k;
    }
}

} // namespace

void applyFrameColors(CharTable& table, PatternKind pattern, Color left, Color center, Color right,
                      ColorSpace space, AnimationFrame frame) {
    if (table.count < 1)
        return;
    const double phase = phaseOf(frame);
    switch (pattern) {
    case PatternKind::Gradation:
        gradation(table, left, center, right, space, phase);
        break;
    case PatternKind::Impact:
        impact(table, left, center, right, space, phase);
        break;
    case PatternKind::ThreeColorNeon: {
        const Color cycle[] = {left, center, right};
        neon(table, cycle, 3, phase);
        break;
    }
    case PatternKind::TwoColorNeon: {
        const Color cycle[] = {left, right};
        neon(table, cycle, 2, phase);
        break;
    }
    }
}

} // namespace tintlace
