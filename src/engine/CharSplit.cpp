#include "engine/CharSplit.h"

#include "platform/Graphemes.h"
#include "platform/TextUnits.h"
#include "platform/Utf8.h"

namespace tintlace {

void splitText(std::string_view utf8Text, CharTable& table) {
    int count = 0;
    if (fitsCodePage(utf8Text)) {
        char32_t c;
        for (std::size_t pos = 0; pos < utf8Text.size() && count < CharTable::Capacity;) {
            const std::size_t length = std::max<std::size_t>(utf8SequenceAt(utf8Text, pos, c), 1);
            table.Chars[++count].assign(utf8Text.substr(pos, length));
            pos += length;
        }
    } else {
        for (std::string& grapheme : splitGraphemes(utf8Text)) {
            if (count == CharTable::Capacity)
                break;
            table.Chars[++count] = std::move(grapheme);
        }
    }
    table.Count = count;
}

bool isBlankChar(std::string_view ch) {
    return ch == " " || ch == "\xE3\x80\x80";
}

} // namespace tintlace
