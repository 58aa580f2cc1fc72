#pragma once
// Readers of the forum, chat and terminal markups, written the way the programs that receive
// them read them: each gives back the text a reader sees, or says why such a program would
// refuse the markup. Shared by the markup tests and the markup fuzzer.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace tintlace::testing_support {

struct ReadBack {
    std::string text;  // what a reader sees
    std::string error; // why the markup is refused or malformed; empty when it is read
};

namespace readers_detail {

inline std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

template <std::size_t N> bool isOneOf(std::string_view name, const std::string_view (&names)[N]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The tags that phpBB, XenForo, MyBB and vBulletin know between them.
inline bool isBBCodeTag(std::string_view lowerName) {
    static constexpr std::string_view names[] = {
        "b",       "i",       "u",      "s",       "color", "colour", "size",   "font",  "url",
        "img",     "quote",   "code",   "list",    "*",     "center", "left",   "right", "align",
        "email",   "spoiler", "sub",    "sup",     "hr",    "table",  "tr",     "td",    "th",
        "youtube", "media",   "indent", "noparse", "plain", "icode",  "attach", "user",  "strike"};
    return isOneOf(lowerName, names);
}

// Tags whose content is shown as it stands, tags and all, up to their closing tag.
inline bool isVerbatimTag(std::string_view lowerName) {
    static constexpr std::string_view names[] = {"code", "noparse", "plain", "icode"};
    return isOneOf(lowerName, names);
}

inline bool isMiniMessageTag(std::string_view lowerName) {
    static constexpr std::string_view names[] = {"b",          "bold",       "i",
                                                 "italic",     "em",         "u",
                                                 "underlined", "st",         "strikethrough",
                                                 "obf",        "obfuscated", "reset",
                                                 "color",      "colour",     "c",
                                                 "gradient",   "rainbow",    "transition",
                                                 "click",      "hover",      "key",
                                                 "lang",       "tr",         "translate",
                                                 "insert",     "insertion",  "font",
                                                 "newline",    "br",         "selector",
                                                 "sel",        "score",      "nbt",
                                                 "data",       "pride",      "shadow",
                                                 "black",      "red",        "green",
                                                 "blue",       "white",      "gray",
                                                 "grey",       "gold",       "yellow"};
    if (isOneOf(lowerName, names))
        return true;
    const bool hexColour = lowerName.size() == 7 && lowerName.front() == '#' &&
                           std::all_of(lowerName.begin() + 1, lowerName.end(),
                                       [](char c) { return std::isxdigit(c) != 0; });
    return hexColour;
}

} // namespace readers_detail

// BBCode as the common forum engines read it: "[" begins a tag when a tag name they know
// (in any case) follows, with "/" before it for a closing tag, and "]" or "=value]" after it;
// any other "[" is text. The content of [code], [noparse], [plain] and [icode] is text up to
// its closing tag. Opening and closing tags must pair in order.
inline ReadBack readBBCode(std::string_view markup) {
    using namespace readers_detail;
    ReadBack read;
    std::vector<std::string> open;
    std::size_t p = 0;
    while (p < markup.size()) {
        if (markup[p] != '[') {
            read.text += markup[p++];
            continue;
        }
        const bool closing = p + 1 < markup.size() && markup[p + 1] == '/';
        const std::size_t nameStart = p + (closing ? 2 : 1);
        std::size_t nameEnd = nameStart;
        while (
            nameEnd < markup.size() &&
            (std::isalnum(static_cast<unsigned char>(markup[nameEnd])) || markup[nameEnd] == '*'))
            ++nameEnd;
        const std::string name = lowered(markup.substr(nameStart, nameEnd - nameStart));
        std::size_t end = nameEnd;
        if (!closing && end < markup.size() && markup[end] == '=')
            end = markup.find_first_of("[]\r\n", end + 1);
        if (name.empty() || !isBBCodeTag(name) || end >= markup.size() || markup[end] != ']') {
            read.text += markup[p++];
            continue;
        }
        p = end + 1;
        if (closing) {
            if (open.empty() || open.back() != name) {
                read.error = "[/" + name + "] closes no open tag of that name";
                return read;
            }
            open.pop_back();
            continue;
        }
        if (isVerbatimTag(name)) {
            const std::string close = "[/" + name + "]";
            std::size_t closeAt = p;
            while (closeAt < markup.size() &&
                   lowered(markup.substr(closeAt, close.size())) != close)
                ++closeAt;
            read.text += markup.substr(p, closeAt - p);
            p = std::min(closeAt + close.size(), markup.size());
            continue;
        }
        open.push_back(name);
    }
    if (!open.empty())
        read.error = "[" + open.back() + "] is never closed";
    return read;
}

// MiniMessage as its common parser reads it: a "§" followed by a code of the older chat format
// (0-9, a-f, k-o, r in either case) anywhere refuses the whole string; "\" before "<" or "\"
// makes that character text; "<" begins a tag when a tag name it knows (a named colour, a
// "#rrggbb" colour, a format) follows, with "/" before it for a closing tag, and ">" ends it;
// an unknown tag is text.
inline ReadBack readMiniMessage(std::string_view markup) {
    using namespace readers_detail;
    ReadBack read;
    for (std::size_t at = markup.find("\u00A7"); at != std::string_view::npos;
         at = markup.find("\u00A7", at + 1)) {
        const char next =
            at + 2 < markup.size()
                ? static_cast<char>(std::tolower(static_cast<unsigned char>(markup[at + 2])))
                : '\0';
        if ((next >= '0' && next <= '9') || (next >= 'a' && next <= 'f') ||
            (next >= 'k' && next <= 'o') || next == 'r') {
            read.error = "legacy formatting codes have been detected";
            return read;
        }
    }
    std::size_t p = 0;
    while (p < markup.size()) {
        const char c = markup[p];
        if (c == '\\' && p + 1 < markup.size() && (markup[p + 1] == '<' || markup[p + 1] == '\\')) {
            read.text += markup[p + 1];
            p += 2;
            continue;
        }
        if (c == '<') {
            const std::size_t end = markup.find('>', p);
            if (end != std::string_view::npos) {
                std::string_view body = markup.substr(p + 1, end - p - 1);
                if (!body.empty() && body.front() == '/')
                    body.remove_prefix(1);
                const std::string name = lowered(body.substr(0, body.find(':')));
                if (isMiniMessageTag(name)) {
                    p = end + 1;
                    continue;
                }
            }
        }
        read.text += c;
        ++p;
    }
    return read;
}

// Text for a terminal as a terminal reads it: "ESC [" parameters and one final byte (0x40..0x7E)
// is a control sequence that prints nothing; the line ends in one line feed. Any other control
// (C0, DEL, or a C1 control U+0080..U+009F, which terminals act on as escapes) is refused.
inline ReadBack readAnsi(std::string_view text) {
    ReadBack read;
    if (text.empty() || text.back() != '\n') {
        read.error = "the text does not end in a line feed";
        return read;
    }
    text.remove_suffix(1);
    std::size_t p = 0;
    while (p < text.size()) {
        const auto c = static_cast<unsigned char>(text[p]);
        if (c == 0x1B && p + 1 < text.size() && text[p + 1] == '[') {
            std::size_t end = p + 2;
            const auto isFinal = [](char b) {
                return static_cast<unsigned char>(b) >= 0x40 &&
                       static_cast<unsigned char>(b) <= 0x7E;
            };
            while (end < text.size() && !isFinal(text[end]))
                ++end;
            if (end == text.size()) {
                read.error = "an unfinished control sequence";
                return read;
            }
            p = end + 1;
            continue;
        }
        const bool c1 = c == 0xC2 && p + 1 < text.size() &&
                        static_cast<unsigned char>(text[p + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[p + 1]) <= 0x9F;
        if (c < 0x20 || c == 0x7F || c1) {
            read.error = "a control character in the text";
            return read;
        }
        read.text += text[p++];
    }
    return read;
}

// True when the UTF-8 text holds a C1 control, U+0080..U+009F.
inline bool holdsC1Control(std::string_view utf8) {
    for (std::size_t p = 0; p + 1 < utf8.size(); ++p)
        if (static_cast<unsigned char>(utf8[p]) == 0xC2 &&
            static_cast<unsigned char>(utf8[p + 1]) >= 0x80 &&
            static_cast<unsigned char>(utf8[p + 1]) <= 0x9F)
            return true;
    return false;
}

} // namespace tintlace::testing_support
