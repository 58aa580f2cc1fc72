#include "markup/FontNames.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

#include "platform/Cp932.h"

namespace tintlace {

namespace {

// UTF-8 never matches inside a character, so a byte search finds whole characters only.
bool containsText(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

const std::vector<std::string>& commonFonts() {
    static const std::vector<std::string> fonts = {
        "Arial",         "Arial Black",           "Impact",
        "Georgia",       "Times New Roman",       "Verdana",
        "Comic Sans MS", "Courier New",           "Symbol",
        "Webdings",      std::string(GothicFace), std::string(MinchoFace)};
    return fonts;
}

// Where an entry stands in the list: names that code page 932 holds are ordered by their
// bytes in that code page (ASCII letters without regard to case, ties by the bytes): marked
// common fonts first, then the generic families, then the rest, in the order users of earlier
// versions know; names beyond it follow, ordered the same way by UTF-8 bytes.
struct SortKey {
    bool beyondCodePage;
    std::string lowered;
    std::string bytes;
    auto operator<=>(const SortKey&) const = default;
};

SortKey sortKeyOf(const std::string& entry) {
    std::optional<std::string> cp932 = utf8ToCp932(entry);
    std::string bytes = cp932 ? std::move(*cp932) : entry;
    return {!cp932, ansiLowerCase(bytes), bytes};
}

} // namespace

const std::string& noFontEntry() {
    static const std::string entry = "（種類を指定しない）";
    return entry;
}

std::vector<std::string> buildFontList(const std::vector<std::string>& platformFamilies) {
    std::vector<std::string> entries = {noFontEntry(), "@ Serif", "@ Sans-Serif", "@ Cursive"};
    // The entries lowered as indexOfEntry compares them, so that each look-up is one probe.
    std::unordered_set<std::string> listed;
    for (const std::string& entry : entries)
        listed.insert(ansiLowerCase(entry));
    for (const std::string& family : platformFamilies) {
        if (containsText(family, "@"))
            continue; // vertical-writing variants and any other name with an at sign
        const auto& common = commonFonts();
        const bool isCommon = std::find(common.begin(), common.end(), family) != common.end();
        std::string entry = isCommon ? "* " + family : family;
        if (listed.insert(ansiLowerCase(entry)).second)
            entries.push_back(std::move(entry));
    }
    std::vector<std::pair<SortKey, std::string>> keyed;
    keyed.reserve(entries.size() - 1);
    for (auto entry = entries.begin() + 1; entry != entries.end(); ++entry)
        keyed.emplace_back(sortKeyOf(*entry), std::move(*entry));
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < keyed.size(); ++i)
        entries[i + 1] = std::move(keyed[i].second);
    return entries;
}

int indexOfEntry(const std::vector<std::string>& entries, std::string_view text) {
    const std::string wanted = ansiLowerCase(text);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].size() == wanted.size() && ansiLowerCase(entries[i]) == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

std::string stripFontMarks(std::string_view entry) {
    if (startsWith(entry, "* "))
        entry.remove_prefix(2);
    if (startsWith(entry, "@ "))
        entry.remove_prefix(2);
    return std::string(entry);
}

std::string displayFontName(std::string_view entry) {
    std::string name = stripFontMarks(entry);
    if (name == "Serif")
        return "MS Serif";
    if (name == "Sans-Serif")
        return "MS Sans Serif";
    if (name == "Cursive")
        return "Lucida Handwriting";
    return name;
}

std::string markupFontFamily(std::string_view entry) {
    static const std::string gothic = "ゴシック";
    static const std::string halfWidthGothic = "ｺﾞｼｯｸ";
    static const std::string soeiKaku = "創英角";
    static const std::string popTai = "POP体";
    static const std::string mincho = "明朝";
    static const std::string shotai = "書体";
    static const std::string ms = "ＭＳ";
    static const std::string msPGothic = "," + std::string(GothicFace);
    static const std::string msPMincho = "," + std::string(MinchoFace);
    static const std::string heiseiMincho = ",平成明朝";

    // Each test looks at the name as the tests before it have extended it.
    std::string n = stripFontMarks(entry);
    const bool isGothic = containsText(n, gothic) || containsText(n, halfWidthGothic);
    if ((isGothic || containsText(n, soeiKaku) || containsText(n, popTai)) && !containsText(n, ms))
        n += msPGothic;
    if ((containsText(n, mincho) || containsText(n, shotai)) && !containsText(n, ms))
        n += msPMincho;
    if (containsText(n, gothic) || containsText(n, halfWidthGothic))
        n += ",Osaka";
    if (containsText(n, mincho))
        n += heiseiMincho;
    return n;
}

int indexOfBareName(const std::vector<std::string>& entries, std::string_view bareName) {
    const int index = indexOfEntry(entries, bareName);
    return index >= 0 ? index : indexOfEntry(entries, "* " + std::string(bareName));
}

} // namespace tintlace
