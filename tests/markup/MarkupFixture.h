#pragma once
// Small helpers shared by the markup tests: a character table filled by hand.
#include <string>
#include <string_view>
#include <vector>

#include "engine/CharTable.h"
#include "markup/MarkupOptions.h"

namespace tintlace::testing_support {

struct Cell {
    std::string ch; // UTF-8
    Color color = 0;
    int htmlSize = 0;
    int cssSize = 0;
};

inline CharTable tableOf(const std::vector<Cell>& cells) {
    CharTable t;
    t.count = static_cast<int>(cells.size());
    for (int i = 1; i <= t.count; ++i) {
        const Cell& c = cells[i - 1];
        t.chars[i] = c.ch;
        t.colors[i] = c.color;
        t.htmlSizes[i] = c.htmlSize;
        t.cssSizes[i] = c.cssSize;
    }
    return t;
}

constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;

// "A B" in red, (no colour), blue; HTML sizes 6 5 5 and style-sheet sizes 32 28 28.
inline CharTable redBlankBlue() {
    return tableOf({{"A", kRed, 6, 32}, {" ", 0x00FF00, 5, 28}, {"B", kBlue, 5, 28}});
}

// One row of an option matrix: the options and the exact text they give.
struct OptionCase {
    std::string name;
    MarkupOptions options;
    std::string expected;
};

// The options of a very first start with one change applied.
inline MarkupOptions with(void (*change)(MarkupOptions&)) {
    MarkupOptions o;
    change(o);
    return o;
}

} // namespace tintlace::testing_support
