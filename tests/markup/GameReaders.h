#pragma once
// Readers of the game and chat formats with colour codes, written from what each format's
// documentation says its reader does, not from our generators. Each reads a markup back into
// its characters (one code point each), with the colour and the styles each is shown in.
#include "platform/Color.h"
#include "platform/Utf8.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintlace::testing_support {

struct ShownChar {
    std::string ch; // one code point, UTF-8
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    bool operator==(const ShownChar&) const = default;
};

struct StyledRead {
    std::vector<ShownChar> chars;
    std::string error;                // why the reader refuses the markup; empty when it is read
    std::optional<Color> shadowColor; // --json-text only: the ARGB shadow's colour, alpha dropped

    std::string text() const {
        std::string t;
        for (const ShownChar& c : chars)
            t += c.ch;
        return t;
    }
};

namespace game_detail {

inline bool isHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

inline std::optional<Color> hexAt(std::string_view s, std::size_t at) {
    if (at + 6 > s.size())
        return std::nullopt;
    for (std::size_t i = 0; i < 6; ++i)
        if (!isHexDigit(s[at + i]))
            return std::nullopt;
    return colorOfHexCode("#" + std::string(s.substr(at, 6)));
}

// The sixteen colours of the codes 0-9 a-f.
inline Color namedLegacyColor(int index) {
    static constexpr std::array<unsigned, 16> rgb = {
        0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xFFAA00, 0xAAAAAA,
        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    const unsigned v = rgb[static_cast<std::size_t>(index)];
    return makeColor(static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 0xFF),
                     static_cast<int>(v & 0xFF));
}

// Appends the code points of `text` in the current colour and styles.
inline void show(StyledRead& read, std::string_view text, const std::optional<Color>& color,
                 bool bold, bool italic) {
    for (std::size_t p = 0; p < text.size();) {
        char32_t cp = 0;
        const std::size_t n = utf8SequenceAt(text, p, cp);
        read.chars.push_back({std::string(text.substr(p, n ? n : 1)), color, bold, italic});
        p += n ? n : 1;
    }
}

} // namespace game_detail

// What a legacy-code reader understands beside "§" codes, which the game's renderer reads
// wherever a "§" stands.
struct LegacyDialect {
    bool ampersand = false; // "&" is a code sign like "§" (the plugin translates it)
    bool ampEscape = false; // "&&" shows one "&" (EssentialsX)
    bool ampHash = false;   // "&#rrggbb"
    bool braces = false;    // "{#rrggbb}", and TAB's "<#rrggbb>", "</#rrggbb>", "#<rrggbb>"
};

// The game's legacy formatting: a code sign and a character. 0-9 a-f set a colour and reset
// the formats, l is bold, o italic, k m n the other formats, r resets all; "x" followed by six
// signed hexadecimal digits sets that colour (and resets the formats). A "§" with any other
// character after it is refused (the renderer swallows both).
inline StyledRead readLegacyCodes(std::string_view s, const LegacyDialect& d) {
    using namespace game_detail;
    StyledRead read;
    std::optional<Color> color;
    bool bold = false, italic = false;
    const std::string_view section = "\u00A7";
    const auto signAt = [&](std::size_t at) -> std::size_t { // the sign's length, 0 for none
        if (s.substr(at, section.size()) == section)
            return section.size();
        return d.ampersand && at < s.size() && s[at] == '&' ? 1 : 0;
    };
    const auto setColor = [&](Color c) {
        color = c;
        bold = italic = false;
    };
    std::size_t p = 0;
    while (p < s.size()) {
        if (d.ampEscape && s.substr(p, 2) == "&&") {
            show(read, "&", color, bold, italic);
            p += 2;
            continue;
        }
        if (d.braces) {
            if (s.substr(p, 2) == "{#" && hexAt(s, p + 2) && p + 8 < s.size() && s[p + 8] == '}') {
                setColor(*hexAt(s, p + 2));
                p += 9;
                continue;
            }
            if (s.substr(p, 2) == "<#" && hexAt(s, p + 2) && p + 8 < s.size() && s[p + 8] == '>') {
                setColor(*hexAt(s, p + 2));
                p += 9;
                continue;
            }
            if (s.substr(p, 3) == "</#" && hexAt(s, p + 3) && p + 9 < s.size() && s[p + 9] == '>') {
                p += 10;
                continue;
            }
            if (s.substr(p, 2) == "#<" && hexAt(s, p + 2) && p + 8 < s.size() && s[p + 8] == '>') {
                setColor(*hexAt(s, p + 2));
                p += 9;
                continue;
            }
        }
        const std::size_t sign = signAt(p);
        if (sign == 0) {
            char32_t cp = 0;
            const std::size_t n = utf8SequenceAt(s, p, cp);
            show(read, s.substr(p, n ? n : 1), color, bold, italic);
            p += n ? n : 1;
            continue;
        }
        if (d.ampHash && s[p] == '&' && p + 1 < s.size() && s[p + 1] == '#' && hexAt(s, p + 2)) {
            setColor(*hexAt(s, p + 2));
            p += 8;
            continue;
        }
        const char code =
            p + sign < s.size()
                ? static_cast<char>(std::tolower(static_cast<unsigned char>(s[p + sign])))
                : '\0';
        if (code == 'x') {
            // x then six pairs of sign and hexadecimal digit.
            std::string digits;
            std::size_t q = p + sign + 1;
            for (int i = 0; i < 6; ++i) {
                const std::size_t next = signAt(q);
                if (next == 0 || q + next >= s.size() || !isHexDigit(s[q + next]))
                    break;
                digits += s[q + next];
                q += next + 1;
            }
            if (digits.size() == 6) {
                setColor(*colorOfHexCode("#" + digits));
                p = q;
                continue;
            }
        }
        const bool isColourCode = (code >= '0' && code <= '9') || (code >= 'a' && code <= 'f');
        if (isColourCode) {
            setColor(namedLegacyColor(code <= '9' ? code - '0' : code - 'a' + 10));
        } else if (code == 'l') {
            bold = true;
        } else if (code == 'o') {
            italic = true;
        } else if (code == 'k' || code == 'm' || code == 'n' || code == 'x') {
        } else if (code == 'r') {
            color.reset();
            bold = italic = false;
        } else if (s[p] == '&') {
            show(read, "&", color, bold, italic); // "&" before anything else is text
            ++p;
            continue;
        } else {
            read.error = "a section sign the renderer swallows with the character after it";
            return read;
        }
        p += sign + 1;
    }
    return read;
}

// EssentialsX: "&" codes, "&#rrggbb", "&&" for a "&".
inline StyledRead readAmpHex(std::string_view s) {
    return readLegacyCodes(s, {true, true, true, false});
}

// A configuration file read with "&" as the code sign: every "&" before a code character
// becomes "§", then the game's codes; no escape.
inline StyledRead readAmpXHex(std::string_view s) {
    return readLegacyCodes(s, {true, false, false, false});
}

// The game's own text: "§" codes only.
inline StyledRead readSectionHex(std::string_view s) {
    return readLegacyCodes(s, {false, false, false, false});
}

// CMI and TAB: "{#rrggbb}", "&#rrggbb" and "&" codes.
inline StyledRead readBraceHex(std::string_view s) {
    return readLegacyCodes(s, {true, false, true, true});
}

// A JSON text component: an object with "text", optional "color" ("#rrggbb" or a name),
// "bold", "italic", "shadow_color" (an ARGB integer) and "extra" (a non-empty list of
// components, each inheriting the styles of its parent). The game's renderer still reads "§"
// in a text as a code sign, which is refused here.
inline StyledRead readJsonText(std::string_view s) {
    using Json = nlohmann::json;
    StyledRead read;
    Json root;
    try {
        root = Json::parse(s);
    } catch (const Json::parse_error& e) {
        read.error = std::string("not JSON: ") + e.what();
        return read;
    }
    struct Inherited {
        std::optional<Color> color;
        bool bold = false, italic = false;
    };
    std::function<bool(const Json&, Inherited)> walk = [&](const Json& c, Inherited in) -> bool {
        if (!c.is_object() || !c.contains("text") || !c["text"].is_string()) {
            read.error = "a component without a text";
            return false;
        }
        for (const auto& [key, value] : c.items()) {
            if (key == "text" || key == "extra")
                continue;
            if (key == "color") {
                if (!value.is_string() || !colorOfHexCode(value.get<std::string>())) {
                    read.error = "a colour that is not #rrggbb";
                    return false;
                }
                in.color = colorOfHexCode(value.get<std::string>());
            } else if (key == "bold" || key == "italic") {
                if (!value.is_boolean()) {
                    read.error = key + " is not a boolean";
                    return false;
                }
                (key == "bold" ? in.bold : in.italic) = value.get<bool>();
            } else if (key == "shadow_color") {
                if (!value.is_number_integer() || value.get<long long>() < INT32_MIN ||
                    value.get<long long>() > INT32_MAX) {
                    read.error = "shadow_color is not a 32-bit integer";
                    return false;
                }
                const auto argb = static_cast<std::uint32_t>(value.get<std::int32_t>());
                read.shadowColor =
                    makeColor(static_cast<int>((argb >> 16) & 0xFF),
                              static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF));
            } else {
                read.error = "an unknown key " + key;
                return false;
            }
        }
        const std::string text = c["text"].get<std::string>();
        if (text.find("\u00A7") != std::string::npos) {
            read.error = "a section sign in a text";
            return false;
        }
        game_detail::show(read, text, in.color, in.bold, in.italic);
        if (c.contains("extra")) {
            if (!c["extra"].is_array() || c["extra"].empty()) {
                read.error = "extra is not a non-empty list";
                return false;
            }
            for (const Json& child : c["extra"])
                if (!walk(child, in))
                    return false;
        }
        return true;
    };
    walk(root, Inherited{});
    return read;
}

// The colours a Discord client shows in an ansi code block for ESC[30m..ESC[37m.
inline const std::array<Color, 8>& discordPalette() {
    static const std::array<Color, 8> colors = {
        makeColor(0x4F, 0x54, 0x5C), makeColor(0xDC, 0x32, 0x2F), makeColor(0x85, 0x99, 0x00),
        makeColor(0xB5, 0x89, 0x00), makeColor(0x26, 0x8B, 0xD2), makeColor(0xD3, 0x36, 0x82),
        makeColor(0x2A, 0xA1, 0x98), makeColor(0xFF, 0xFF, 0xFF)};
    return colors;
}

// A Discord message holding one code block: "```ansi", a line break, the content, and "```"
// after a line break; the block ends at the first "```". In the content "ESC[...m" sets
// graphics: 0 resets, 1 bold, 4 underline, 30-37 the text colour, 40-47 the background; any
// other parameter is not shown by Discord and is refused here.
inline StyledRead readDiscord(std::string_view s) {
    StyledRead read;
    const std::string_view open = "```ansi\n", close = "\n```";
    if (!s.starts_with(open) || !s.ends_with(close) || s.size() < open.size() + close.size()) {
        read.error = "not one ansi code block";
        return read;
    }
    std::string_view body = s.substr(open.size(), s.size() - open.size() - close.size());
    if (body.find("```") != std::string_view::npos) {
        read.error = "the block ends inside the text";
        return read;
    }
    std::optional<Color> color;
    bool bold = false;
    std::size_t p = 0;
    while (p < body.size()) {
        if (body[p] == '\x1b') {
            const std::size_t end = body.find('m', p);
            if (p + 1 >= body.size() || body[p + 1] != '[' || end == std::string_view::npos) {
                read.error = "an escape that is not a graphics code";
                return read;
            }
            std::string params(body.substr(p + 2, end - p - 2));
            std::size_t start = 0;
            while (start <= params.size()) {
                std::size_t semi = params.find(';', start);
                if (semi == std::string::npos)
                    semi = params.size();
                const std::string param = params.substr(start, semi - start);
                const int n = param.empty() ? 0 : std::stoi(param);
                if (n == 0) {
                    color.reset();
                    bold = false;
                } else if (n == 1) {
                    bold = true;
                } else if (n >= 30 && n <= 37) {
                    color = discordPalette()[static_cast<std::size_t>(n - 30)];
                } else if (n != 4 && !(n >= 40 && n <= 47)) {
                    read.error = "a graphics code Discord does not show: " + param;
                    return read;
                }
                start = semi + 1;
            }
            p = end + 1;
            continue;
        }
        if (body[p] == '\n' || body[p] == '\r') {
            read.error = "a line break in the text";
            return read;
        }
        char32_t cp = 0;
        const std::size_t n = utf8SequenceAt(body, p, cp);
        game_detail::show(read, body.substr(p, n ? n : 1), color, bold, false);
        p += n ? n : 1;
    }
    return read;
}

} // namespace tintlace::testing_support
