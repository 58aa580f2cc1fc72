#include "markup/LegacyCodes.h"

#include "markup/ColorRuns.h"

#include <cctype>

namespace tintlace {

namespace {

constexpr std::string_view SectionSign = "\u00A7";

// The characters after a code sign that make a code: colours 0-9 a-f, formats k-o, reset r,
// and x, which begins a hexadecimal colour. Either case.
bool isCodeCharacter(char c) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (lower >= '0' && lower <= '9') || (lower >= 'a' && lower <= 'f') ||
           (lower >= 'k' && lower <= 'o') || lower == 'r' || lower == 'x';
}

std::string lowerHexDigits(Color c) {
    return hexColorCode(c).substr(1);
}

// One format: how it writes a colour with a code sign, and how it keeps a character of the text
// from starting a code with the one after it.
struct Dialect {
    std::string sign; // "&" or "§"
    std::string (*colour)(Color color, const std::string& sign);
    // True when the text's `previous` and `next` characters would be read as the start of a
    // code: the run's codes are then written between them. Always false where the text's
    // code signs are escaped instead.
    bool (*meet)(char previous, char next);
    bool doubleSign; // "&&" is the escape of a "&" of the text
};

std::string hashColour(Color color, const std::string& sign) {
    return sign + "#" + lowerHexDigits(color);
}

std::string xColour(Color color, const std::string& sign) {
    std::string code = sign + "x";
    for (char digit : lowerHexDigits(color))
        code += sign + digit;
    return code;
}

std::string braceColour(Color color, const std::string&) {
    return "{#" + lowerHexDigits(color) + "}";
}

bool neverMeet(char, char) {
    return false;
}

bool ampersandCodeMeets(char previous, char next) {
    return previous == '&' && isCodeCharacter(next);
}

// TAB and CMI read "&" codes and "&#rrggbb" beside "{#rrggbb}", and TAB also "<#rrggbb>",
// "</#rrggbb>" and "#<rrggbb>".
bool braceCodeMeets(char previous, char next) {
    return (previous == '&' && (isCodeCharacter(next) || next == '#')) ||
           (previous == '{' && next == '#') || (previous == '<' && (next == '#' || next == '/')) ||
           (previous == '#' && next == '<');
}

std::string styleCodes(const MarkupOptions& o, const std::string& sign) {
    return (o.bold ? sign + "l" : "") + (o.italic ? sign + "o" : "");
}

std::string buildLegacy(const CharTable& table, const MarkupOptions& o, const Dialect& dialect) {
    std::string text;
    const std::vector<ColorRun> runs = colorRuns(table, nullptr);
    if (!runs.empty() && !runs.front().color)
        text += styleCodes(o, dialect.sign); // blanks alone: the styles without a colour
    for (const ColorRun& run : runs) {
        const std::string chars = withoutSectionSigns(run.text);
        if (chars.empty())
            continue; // a run of left-out signs needs no codes
        const std::string codes =
            run.color ? dialect.colour(*run.color, dialect.sign) + styleCodes(o, dialect.sign)
                      : std::string();
        text += codes;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const char c = chars[i];
            text += c;
            if (dialect.doubleSign && c == '&')
                text += '&';
            if (i + 1 < chars.size() && dialect.meet(c, chars[i + 1]))
                text += codes;
        }
    }
    return text;
}

} // namespace

std::string buildAmpHex(const CharTable& table, const MarkupOptions& o) {
    return buildLegacy(table, o, {"&", hashColour, neverMeet, true});
}

std::string buildAmpXHex(const CharTable& table, const MarkupOptions& o) {
    return buildLegacy(table, o, {"&", xColour, ampersandCodeMeets, false});
}

std::string buildSectionHex(const CharTable& table, const MarkupOptions& o) {
    return buildLegacy(table, o, {std::string(SectionSign), xColour, neverMeet, false});
}

std::string buildBraceHex(const CharTable& table, const MarkupOptions& o) {
    return buildLegacy(table, o, {"&", braceColour, braceCodeMeets, false});
}

std::string legacyLeftOut(std::string_view text) {
    return text.find(SectionSign) == std::string_view::npos ? std::string()
                                                            : std::string(SectionSign);
}

std::string withoutSectionSigns(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, SectionSign.size()) == SectionSign) {
            at += SectionSign.size();
            continue;
        }
        kept += text[at++];
    }
    return kept;
}

} // namespace tintlace
