// Any bytes as CP932 text and as UTF-8: the character walk, the cut to a byte limit, lower
// case, the split into the table, the two conversions and the design's fitted text.
#include "FuzzSupport.h"

#include "design/Design.h"
#include "engine/CharSplit.h"
#include "platform/Cp932.h"
#include "platform/Graphemes.h"
#include "platform/TextUnits.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

using namespace tintlace;
using fuzz::require;

namespace {

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool isUtf8(std::string_view s) {
    // The walk reads one whole sequence per step: an ASCII byte alone, otherwise a lead byte, then
    // its continuation bytes.
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t len;
        std::uint32_t cp;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            len = 2, cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3, cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4, cp = b & 0x07;
        } else {
            return false;
        }
        // A sequence cut short by the end of the string is refused before any continuation byte
        // past the end is read.
        if (s.size() - i < len)
            return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: for E2 82 AC, cp goes 0x2, then 0x82, then
            // 0x20AC.
            cp = cp << 6 | (c & 0x3F);
        }
        // This refuses overlong three- and four-byte forms, values above U+10FFFF (reachable from
        // F4 90 upward) and UTF-16 surrogates.
        if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

// The character boundaries of CP932 text as charLengthAt walks it, the end included.
std::vector<std::size_t> boundaries(std::string_view text) {
    // The walk starts at 0, so an empty text has the single boundary 0. The positions only grow
    // because each length is required to be 1 or 2, which keeps the vector sorted for checkCut's
    // binary_search.
    std::vector<std::size_t> at{0};
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = charLengthAt(text, pos);
        const bool lead = isLeadByte(static_cast<unsigned char>(text[pos]));
        // A lead byte in the last position stands alone: the bytes 0x41 0x81 give the boundaries
        // 0, 1, 2.
        require(len == (lead && pos + 1 < text.size() ? 2u : 1u),
                "charLengthAt is 2 exactly for a lead byte with a byte after it", text);
        pos += len;
        at.push_back(pos);
    }
    return at;
}

// bounds must come from boundaries(text); the four requirements together say the cut is the
// longest prefix that ends on a boundary and fits the limit.
void checkCut(std::string_view text, const std::vector<std::size_t>& bounds, std::size_t limit) {
    const std::string cut = cutToBytes(text, limit);
    require(cut.size() <= limit, "cutToBytes stays within the limit", text);
    require(text.substr(0, cut.size()) == cut, "cutToBytes gives a prefix", text);
    require(std::binary_search(bounds.begin(), bounds.end(), cut.size()),
            "cutToBytes ends on a character boundary", text);
    // charLengthAt is reached only when the cut is shorter than the text. For example, limit 2 on
    // "A" followed by a two-byte character gives "A", since 1 + 2 > 2.
    require(cut.size() == text.size() || cut.size() + charLengthAt(text, cut.size()) > limit,
            "cutToBytes keeps every character that fits", text);
}

void checkLowerCase(std::string_view text, const std::vector<std::size_t>& bounds) {
    const std::string lower = ansiLowerCase(text);
    require(lower.size() == text.size(), "ansiLowerCase keeps the length", text);
    // Each adjacent pair of boundaries encloses one character.
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
        const std::size_t pos = bounds[k];
        const bool single = bounds[k + 1] - pos == 1;
        const char c = text[pos];
        // Only a one-byte character from 'A' to 'Z' changes, by 32 ('A' 0x41 becomes 'a' 0x61). A
        // second byte that falls in that range stays as it is.
        const char want = single && c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        require(lower[pos] == want, "ansiLowerCase lowers single-byte A..Z only", text);
        if (!single)
            require(lower[pos + 1] == text[pos + 1], "ansiLowerCase keeps trail bytes", text);
    }
}

// Program text is UTF-8: it splits into characters that rejoin to it.
void checkSplit(std::string_view utf8) {
    // The table is made once and reused for every input. The fill on the next line resets every
    // slot, so nothing from an earlier input can pass for this one, and slot 0 carries a marker
    // the split must not touch.
    static const auto table = std::make_unique<CharTable>();
    table->chars.fill("\x01untouched");
    splitText(utf8, *table);
    require(table->count >= 0 && table->count <= CharTable::Capacity,
            "splitText counts within the capacity", utf8);
    std::string joined;
    // Characters sit in slots 1 to count.
    for (int i = 1; i <= table->count; ++i) {
        require(!table->chars[i].empty(), "splitText puts a character in each slot", utf8);
        joined += table->chars[i];
    }
    // The slots are only required to give a prefix, because a text longer than the capacity may be
    // cut off once the table is full.
    require(utf8.substr(0, joined.size()) == joined, "the slots rejoin to the text", utf8);
    if (table->count < CharTable::Capacity)
        require(joined.size() == utf8.size(), "a text within the capacity rejoins whole", utf8);
    require(table->chars[0] == "\x01untouched", "splitText never uses slot 0", utf8);
    std::string graphemes;
    for (const std::string& g : splitGraphemes(utf8))
        graphemes += g;
    require(graphemes == utf8, "the graphemes rejoin to the text", utf8);
}

void checkUnits(std::string_view utf8) {
    for (int limit : {0, 1, 2, 3, 255}) {
        const std::string cut = cutToUnits(utf8, limit);
        require(utf8.substr(0, cut.size()) == cut, "cutToUnits gives a prefix", utf8);
        require(textUnits(cut) <= limit, "cutToUnits stays within the limit", utf8);
    }
}

// A text that converts to CP932 converts back to exactly itself.
void checkToCp932(std::string_view utf8) {
    const std::optional<std::string> cp932 = utf8ToCp932(utf8);
    // Only ill-formed input is required to fail, because some well-formed characters may have no
    // CP932 form.
    if (!isUtf8(utf8))
        require(!cp932, "utf8ToCp932 refuses text that is not UTF-8", utf8);
    if (cp932)
        require(cp932ToUtf8(*cp932) == utf8, "utf8ToCp932 converts back to the same text", utf8);
}

void checkFitted(std::string_view text) {
    const std::string fitted = fittedText(text);
    require(isUtf8(fitted), "fittedText gives UTF-8", text);
    require(textUnits(fitted) <= MaxTextUnits, "fittedText stays within MaxTextUnits", text);
    // Fitting an already fitted text must change nothing, which makes fittedText idempotent.
    require(fittedText(fitted) == fitted, "fittedText keeps a fitted text as it is", text);
    require(!holdsRefusedCharacter(fitted), "fittedText drops controls and noncharacters", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::vector<std::size_t> bounds = boundaries(text);
    // The limits cover the edges: nothing, one byte, a possibly split two-byte character, the
    // middle, one short of the end, the whole text, and a fixed 255. For an empty input these all
    // reduce to 0 or 255.
    for (std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{2}, size / 2,
                              size > 0 ? size - 1 : 0, size, std::size_t{255}})
        checkCut(text, bounds, limit);
    checkLowerCase(text, bounds);

    // Any bytes read as CP932 must come out as well-formed UTF-8, and that result then has to
    // round-trip.
    const std::string utf8 = cp932ToUtf8(text);
    require(isUtf8(utf8), "cp932ToUtf8 gives UTF-8", text);
    checkToCp932(utf8);
    // The raw bytes are also handed in as if they were UTF-8, which is what reaches the refusal
    // branch of checkToCp932.
    checkToCp932(text);
    checkFitted(text);
    const std::string valid = validUtf8(text);
    // The split and the unit cut get validUtf8's result, not the raw bytes.
    checkSplit(valid);
    checkUnits(valid);
    return 0;
}
