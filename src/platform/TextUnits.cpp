/*
 * Measures and cuts text in half-width units. The whole text is first converted to code page 932,
 * and only when that fails is it split into graphemes that are each converted alone, with 2 units
 * for any grapheme that cannot be converted.
 */
#include "platform/TextUnits.h"

#include "platform/Cp932.h"
#include "platform/Graphemes.h"

namespace tintlace {

namespace {

int graphemeUnits(const std::string& grapheme) {
    const std::optional<std::string> bytes = utf8ToCp932(grapheme);
    return bytes ? static_cast<int>(bytes->size()) : 2;
}

} // namespace

bool fitsCodePage(std::string_view utf8) {
    return utf8ToCp932(utf8).has_value();
}

int textUnits(std::string_view utf8) {
    if (const std::optional<std::string> bytes = utf8ToCp932(utf8))
        return static_cast<int>(bytes->size());
    int units = 0;
    for (const std::string& grapheme : splitGraphemes(utf8))
        units += graphemeUnits(grapheme);
    return units;
}

std::string cutToUnits(std::string_view utf8, int maxUnits) {
    if (maxUnits <= 0)
        return {};
    if (const std::optional<std::string> bytes = utf8ToCp932(utf8))
        return cp932ToUtf8(cutToBytes(*bytes, static_cast<std::size_t>(maxUnits)));
    std::string cut;
    int units = 0;
    for (const std::string& grapheme : splitGraphemes(utf8)) {
        units += graphemeUnits(grapheme);
        // With 1 unit left, a 2-unit grapheme ends the cut without being written.
        if (units > maxUnits)
            break;
        cut += grapheme;
    }
    return cut;
}

} // namespace tintlace
