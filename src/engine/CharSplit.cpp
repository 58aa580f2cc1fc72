/*
 * One walker, forEachChar, serves both splitText, which stores each piece, and charCount, which
 * discards them, so the two always agree on the count. Slots are filled from index 1 because take
 * receives the pre-incremented count.
 */
#include "engine/CharSplit.h"

#include "platform/Graphemes.h"
#include "platform/TextUnits.h"
#include "platform/Utf8.h"

#include <utility>

namespace tintlace {

namespace {

// Calls take(index, character) for each character of the text, at most CharTable::Capacity of them;
// returns their number.
template <typename Take> int forEachChar(std::string_view utf8Text, Take take) {
    int count = 0;
    if (fitsCodePage(utf8Text)) {
        char32_t c;
        for (std::size_t pos = 0; pos < utf8Text.size() && count < CharTable::Capacity;) {
            // The max with 1 makes the loop advance even if utf8SequenceAt reports a length of 0.
            const std::size_t length = std::max<std::size_t>(utf8SequenceAt(utf8Text, pos, c), 1);
            take(++count, utf8Text.substr(pos, length));
            pos += length;
        }
    } else {
        for (std::string& grapheme : splitGraphemes(utf8Text)) {
            // Only the first Capacity graphemes are stored, though splitGraphemes has already
            // split the whole text.
            if (count == CharTable::Capacity)
                break;
            take(++count, std::move(grapheme));
        }
    }
    return count;
}

} // namespace

void splitText(std::string_view utf8Text, CharTable& table) {
    // Grapheme strings are moved into the slots; code-page pieces arrive as string_views and are
    // copied.
    table.count = forEachChar(utf8Text, [&](int index, auto&& ch) {
        table.chars[index] = std::forward<decltype(ch)>(ch);
    });
}

int charCount(std::string_view utf8Text) {
    return forEachChar(utf8Text, [](int, auto&&) {});
}

bool isBlankChar(std::string_view ch) {
    // Exact byte comparison: no other whitespace counts as blank.
    return ch == " " || ch == "\xE3\x80\x80";
}

} // namespace tintlace
