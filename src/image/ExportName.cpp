#include "image/ExportName.h"

#include "platform/Cp932.h"
#include "platform/Graphemes.h"
#include "platform/TextUnits.h"

#include <algorithm>

namespace tintlace {

namespace {

constexpr std::size_t MaxBaseNameBytes = 8;
constexpr const char* DefaultBaseName = "t-lace";
constexpr int MaxBaseNameUnits = 8;

// Characters that a file name may not hold. Looked for byte by byte in the code page: the
// trail byte of a double-byte character equal to "\" makes the name unusable as well.
constexpr std::string_view ForbiddenBytes = "/\\*?,:;\"";

// Characters left out of a name made from a text beyond the code page.
constexpr std::string_view UnsafeInFileNames = "/\\:*?\"<>|";

std::string codePageBaseName(std::string_view cp932Text) {
    // Leading dots are skipped with the blanks: a name that starts with one is a hidden file.
    std::size_t start = 0;
    while (start < cp932Text.size() &&
           (static_cast<unsigned char>(cp932Text[start]) <= 32 || cp932Text[start] == '.'))
        ++start;
    // A lead byte in the 8th place would leave half a character: cutToBytes drops it.
    std::string name = cutToBytes(cp932Text.substr(start), MaxBaseNameBytes);
    if (std::size_t blank = name.find(' '); blank != std::string::npos)
        name.resize(blank);
    if (name.find_first_of(ForbiddenBytes) != std::string::npos)
        return DefaultBaseName;
    return ansiLowerCase(name);
}

bool isUnsafeGrapheme(const std::string& g) {
    return std::any_of(g.begin(), g.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || UnsafeInFileNames.find(c) != std::string_view::npos;
    });
}

} // namespace

std::string exportBaseName(std::string_view utf8Text) {
    if (const std::optional<std::string> cp932 = utf8ToCp932(utf8Text)) {
        const std::string name = cp932ToUtf8(codePageBaseName(*cp932));
        return name.empty() ? DefaultBaseName : name;
    }

    std::string name;
    for (const std::string& g : splitGraphemes(utf8Text)) {
        if (isUnsafeGrapheme(g) || ((name.empty()) && (g == "." || g == " " || g == "\u3000")))
            continue;
        if (textUnits(name + g) > MaxBaseNameUnits)
            break;
        name += g;
    }
    return name.empty() ? DefaultBaseName : name;
}

std::string freeFileName(std::string_view baseName, std::string_view extension,
                         const std::function<bool(const std::string& fileName)>& taken) {
    std::string name = std::string(baseName) + "." + std::string(extension);
    for (int n = 2; taken(name); ++n)
        name = std::string(baseName) + " (" + std::to_string(n) + ")." + std::string(extension);
    return name;
}

} // namespace tintlace
