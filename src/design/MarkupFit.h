#pragma once
// A chat format fitted to a length limit (MarkupFlags::maxLength): when the markup is longer,
// neighbouring characters share one colour in groups as even as they can be, and the most
// groups that fit are kept. Length is counted as the game counts a chat line: in UTF-16 units.
#include "design/MarkupFormats.h"

#include <string>
#include <string_view>

namespace tintlace {

struct MarkupFit {
    std::string text;      // the markup: fitted, or the shortest there is when nothing fits
    int length = 0;        // of `text`, in UTF-16 units
    int colours = 0;       // the colours the markup keeps (its runs of one colour)
    int designColours = 0; // the colours of the design's own markup
    bool fits = true;      // false when even one colour for the whole text is too long
};

// The UTF-16 units of UTF-8 text: one a code point, two beyond U+FFFF.
int utf16Length(std::string_view utf8);

// The runs of one colour of the table (ColorRuns.h) that have a colour.
int colourCount(const CharTable& table);

// The table with its characters that have a colour (not blanks) in `groups` neighbouring
// groups, as even as they can be (the longer ones first), each in the colour of its middle
// character.
CharTable withColourGroups(const CharTable& table, int groups);

// The design's markup in `format` under its length limit, made in `table` (refilled from the
// design). Without a limit, or when the markup fits, it is the markup as buildMarkup makes it
// without one.
MarkupFit fitMarkup(MarkupFormat format, const Design& design, CharTable& table);

} // namespace tintlace
