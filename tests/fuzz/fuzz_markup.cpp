// Any text (CP932 bytes, up to the table's capacity and past it) with any pattern, style,
// stops and markup options, through the character table into the HTML and style-sheet markup.
// The markup must be well formed: every tag closed in order, each character inside a tag of
// its own with its colour and size, nothing but line breaks and indents between the tags, and
// the characters, read in order, give back the text.
// The same text as a design holds it (fittedText), in every format: BBCode, MiniMessage and
// ANSI text read back through readers written as forums, the chat parser and a terminal read
// them give the text as typed, and no output holds a C1 control (U+0080..U+009F).
#include "FuzzSupport.h"
#include "MarkupReaders.h"

#include "design/DesignOutputs.h"
#include "design/MarkupFormats.h"
#include "engine/BuildCharTable.h"
#include "engine/CharSplit.h"
#include "markup/AnsiText.h"
#include "markup/BBCode.h"
#include "markup/ColorRuns.h"
#include "markup/FontNames.h"
#include "markup/HtmlTags.h"
#include "markup/MiniMessage.h"
#include "markup/StyleSpans.h"
#include "platform/Cp932.h"
#include "platform/XmlText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace tintlace;
using fuzz::require;

namespace {

// Selects which generator's markup MarkupChecker expects: Html allows I, B and FONT tags with
// attributes, StyleSheet allows SPAN tags whose only attribute is a quoted STYLE.
enum class Kind { Html, StyleSheet };

// Built once on the first call and shared by every later run; the fuzzer picks one entry by index,
// covering noFontEntry(), entries with the "@ " and "* " prefixes, a plain name and non-ASCII
// names.
const std::vector<std::string>& fontEntries() {
    static const std::vector<std::string> entries = {
        noFontEntry(),
        "@ Serif",
        "* Arial",
        "Times New Roman",
        "* " + std::string("ＭＳ Ｐゴシック"),
        std::string("IPA明朝"),
        std::string("HG創英角ﾎﾟｯﾌﾟ体"),
    };
    return entries;
}

// Only ASCII capitals count against the name, so CP932 lead and trail bytes never fail it; an
// empty name passes both this and isUpperName.
bool isLowerName(std::string_view name) {
    return name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos;
}
bool isUpperName(std::string_view name) {
    return name.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
}
// Tag and attribute names go through ansiLowerCase so they compare with the expected lower-case
// names whatever case the generator chose.
std::string lowered(std::string_view name) {
    return ansiLowerCase(name);
}

// Succeeds only when the whole view is a decimal int: "7" gives 7, while "7px", an empty view or
// an out-of-range number give nullopt.
std::optional<int> numberOf(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Walks one generator's output from left to right with a stack of open tag names and the number of
// the next table character, and ends the run through fuzz::fail at the first broken rule.
class MarkupChecker {
public:
    // Table and options are held by reference and must outlive the checker; input is kept only to
    // be quoted in failure messages.
    MarkupChecker(Kind kind, const CharTable& table, const MarkupOptions& options,
                  std::string_view input)
        : m_kind(kind), m_table(table), m_o(options), m_input(input) {}

    void check(const std::string& out) {
        m_out = out;
        std::size_t p = 0;
        // The escaped edit text is checked for "--", '>' and a trailing '-', any of which would
        // close the comment before its own "-->".
        if (m_o.comment) {
            const std::string text = escapeCommentText(m_o.editText);
            need(text.find("--") == std::string::npos && text.find('>') == std::string::npos &&
                     !text.ends_with('-'),
                 "the text cannot end the comment");
            const std::string comment = "<!--" + text + "-->\r\n";
            need(out.compare(0, comment.size(), comment) == 0, "the comment comes first");
            p = comment.size();
        }
        std::vector<std::string> open;
        // Table characters are numbered from 1, so after the loop next must be count + 1.
        int next = 1; // the next character of the table
        std::string characters;
        // Set by the <BR> tag; from then on only spaces and line breaks may follow, which the next
        // check enforces for any later tag.
        bool finalBreak = false;
        while (p < out.size()) {
            if (out[p] != '<') {
                // Outside tags only a space or a whole CRLF pair is accepted; a lone CR or LF
                // fails the check below.
                const bool lineBreak = out.compare(p, 2, "\r\n") == 0;
                need(out[p] == ' ' || lineBreak, "only line breaks and indents stand between tags");
                p += lineBreak ? 2 : 1;
                continue;
            }
            need(!finalBreak, "nothing but the last line break follows the <BR> tag");
            // The tag runs to the first '>', so a '>' inside an attribute value would cut it short
            // and fail the later checks.
            const std::size_t end = out.find('>', p);
            need(end != std::string::npos, "every tag ends with >");
            const std::string_view tag = std::string_view(out).substr(p + 1, end - p - 1);
            p = end + 1;
            const bool closing = !tag.empty() && tag.front() == '/';
            const std::string_view body = tag.substr(closing ? 1 : 0);
            // The name ends at the first blank or line break, or at the end when none occurs:
            // "FONT COLOR=x" gives name "FONT" and rest " COLOR=x".
            const std::size_t nameEnd = std::min(body.find_first_of(" \r\n"), body.size());
            const std::string_view name = body.substr(0, nameEnd);
            const std::string_view rest = body.substr(nameEnd);
            need(!name.empty(), "every tag has a name");
            const std::string lower = lowered(name);
            if (lower == "br") {
                // The style sheet's <BR> keeps its case whatever the option says.
                need(m_kind == Kind::StyleSheet ? name == "BR"
                                                : (m_o.lowerCase ? name == "br" : name == "BR"),
                     "the <BR> tag is in the chosen case");
                // <BR> must be an opening tag with no attributes, written only once every other
                // tag is closed.
                need(!closing && rest.empty() && open.empty(),
                     "<BR> stands alone after the last closing tag");
                finalBreak = true;
                continue;
            }
            need(m_o.lowerCase ? isLowerName(name) : isUpperName(name),
                 "tag names are in the chosen case");
            if (closing) {
                need(rest.find_first_not_of(" \r\n") == std::string_view::npos,
                     "a closing tag holds nothing but its name and line breaks");
                // The stack holds lower-cased names, so </B> closes an opened b.
                need(!open.empty() && open.back() == lower, "tags close in the order they opened");
                open.pop_back();
                continue;
            }
            need(m_kind == Kind::Html ? (lower == "i" || lower == "b" || lower == "font")
                                      : lower == "span",
                 "only the generator's own tags occur");
            open.push_back(lower);
            // Once every table character has been found, later opening tags are only tracked for
            // nesting.
            if (next > m_table.count)
                continue;
            // A character's tag is the one its text and a closing tag follow.
            const std::string& ch = m_table.chars[next];
            const std::string shown = ch == " " ? "&nbsp;" : ch;
            // When the expected character does not follow directly with "</" after it, the tag is
            // taken as a wrapper such as B around FONT: it stays on the stack and the search goes
            // on inside it.
            if (out.compare(p, shown.size(), shown) != 0 ||
                out.compare(p + shown.size(), 2, "</") != 0)
                continue;
            need(lower == (m_kind == Kind::Html ? "font" : "span"),
                 "each character stands in a FONT or SPAN tag");
            checkCharacterTag(rest, next);
            // Collected characters are compared with editText after the loop.
            characters += ch;
            p += shown.size();
            ++next;
        }
        need(open.empty(), "every tag is closed");
        // The <BR> tag must appear exactly when finalBreak is set, never without it.
        need(finalBreak == m_o.finalBreak, "the <BR> tag is there when the option says so");
        need(out.size() >= 2 && out.compare(out.size() - 2, 2, "\r\n") == 0,
             "the markup ends with a line break");
        need(next == m_table.count + 1, "every character of the table is written");
        const std::string_view text = m_o.editText;
        // Only a prefix is compared because a table filled to Capacity may hold less than the
        // whole text; the full length is required only while the table has room left.
        need(text.substr(0, characters.size()) == characters,
             "the characters read in order give the text");
        if (m_table.count < CharTable::Capacity)
            need(characters.size() == text.size(), "the whole text is written");
    }

private:
    // Failure messages carry the kind, the whole output and the raw fuzz input.
    void need(bool holds, const char* what) const {
        if (!holds)
            fuzz::fail(std::string(m_kind == Kind::Html ? "HTML: " : "style sheet: ") + what,
                       m_out + "\n  from input: " + std::string(m_input));
    }

    // Colour digits of table entry i from htmlHex, lowered under the lower-case option so they
    // match what the generators write.
    std::string hex(int i) const {
        const std::string digits = htmlHex(m_table.colors[i]);
        return m_o.lowerCase ? lowered(digits) : digits;
    }

    // HTML: rest is split into name=value pairs keyed by lowered name; a non-blank character needs
    // a COLOR, a SIZE is needed unless noStyle, and nothing else, so with both options off a
    // non-blank character has exactly two attributes.
    void checkCharacterTag(std::string_view rest, int i) const {
        const bool blank = isBlankChar(m_table.chars[i]);
        if (m_kind == Kind::Html) {
            std::map<std::string, std::string> attributes;
            while (!rest.empty()) {
                need(rest.front() == ' ', "attributes stand after one blank each");
                rest.remove_prefix(1);
                // Each attribute runs to the next blank, so a value holding a blank would split in
                // two and fail the '=' check.
                const std::size_t stop = std::min(rest.find(' '), rest.size());
                const std::string_view attribute = rest.substr(0, stop);
                rest.remove_prefix(stop);
                const std::size_t eq = attribute.find('=');
                need(eq != std::string_view::npos, "an attribute has a value");
                std::string_view value = attribute.substr(eq + 1);
                // Surrounding quotation marks are stripped only when quotes are expected; under
                // noQuotes the value is taken as written.
                if (!m_o.noQuotes) {
                    need(value.size() >= 2 && value.front() == '"' && value.back() == '"',
                         "attribute values stand in quotation marks");
                    value = value.substr(1, value.size() - 2);
                }
                attributes[lowered(attribute.substr(0, eq))] = value;
            }
            // Indexing with [] inserts an empty "color" when it is absent, which then fails the
            // comparison.
            need(blank ? !attributes.count("color") : attributes["color"] == "#" + hex(i),
                 "a character's colour is written unless it is a blank");
            if (m_o.noStyle) {
                need(!attributes.count("size"), "under NoStyle a character has no size of its own");
            } else {
                // An absent SIZE is inserted empty by [] and numberOf rejects it, so a missing
                // size fails here.
                const std::optional<int> size = numberOf(attributes["size"]);
                need(size && *size >= 1 && *size <= 7, "each character has a size of 1..7");
            }
            need(attributes.size() == (blank ? 0u : 1u) + (m_o.noStyle ? 0u : 1u),
                 "a character's tag has no other attribute");
            return;
        }
        // Style sheet: rest must be exactly STYLE="declarations" with the attribute name in the
        // chosen case.
        const std::string opening = m_o.lowerCase ? " style=\"" : " STYLE=\"";
        need(rest.substr(0, opening.size()) == opening && rest.size() > opening.size() &&
                 rest.back() == '"',
             "a character's SPAN has a STYLE in quotation marks");
        std::string_view declarations = rest.substr(opening.size());
        declarations.remove_suffix(1);
        // The expected declarations are rebuilt and compared whole: non-blank gives "color:#" +
        // hex, then "; font-size:" + size unless noStyle; a blank gives only "font-size:" + size,
        // or nothing under noStyle.
        std::string expected = blank ? "" : "color:#" + hex(i);
        if (!m_o.noStyle) {
            const std::string_view prefix = blank ? "font-size:" : "; font-size:";
            const std::size_t at = declarations.find(prefix);
            need(at != std::string_view::npos, "each character has a font size");
            // Everything after the prefix is the size, so stray text after it fails the unit check
            // or the final comparison.
            std::string_view size = declarations.substr(at + prefix.size());
            const std::string_view unit = m_o.usePoints ? "pt" : "px";
            need(size.size() > 2 && size.substr(size.size() - 2) == unit,
                 "the font size is in the chosen unit");
            const std::optional<int> value = numberOf(size.substr(0, size.size() - 2));
            // Sizes 1..7 may reach 36 in points or 47 in pixels at most.
            need(value && *value >= 1 && *value <= (m_o.usePoints ? 36 : 47),
                 "the font size is within the sizes of 1..7");
            expected += std::string(prefix) + std::string(size);
        }
        need(declarations == expected, "a character's STYLE holds its colour and size only");
    }

    Kind m_kind;
    const CharTable& m_table;
    const MarkupOptions& m_o;
    std::string_view m_input;
    // A copy of the output being checked, kept for failure messages.
    std::string m_out;
};

// The chat and forum markups read back as the text; no format writes a C1 control.
void checkEveryFormat(const CharTable& table, const Design& design, std::string_view input) {
    using namespace testing_support;
    // Every read-back format must give the text the table holds.
    const std::string text = tableText(table);
    const MarkupOptions options = markupOptionsOf(design);
    // A read-back passes only when the reader reports no error and its text equals the table's.
    const auto readsBack = [&](const char* format, const ReadBack& read, const std::string& out) {
        require(read.error.empty(), std::string(format) + ": read without a fault: " + read.error,
                out + "\n  from input: " + std::string(input));
        require(read.text == text, std::string(format) + ": reads back as the text",
                out + "\n  read: " + read.text + "\n  from input: " + std::string(input));
    };
    const std::string bbcode = buildBBCode(table, options);
    readsBack("BBCode", readBBCode(bbcode), bbcode);
    const std::string chat = buildMiniMessage(table, options);
    readsBack("MiniMessage", readMiniMessage(chat), chat);
    const std::string ansi = buildAnsiText(table, options);
    readsBack("ANSI", readAnsi(ansi), ansi);
    // Each listed format is built from the design and only scanned for C1 controls; none of these
    // is read back.
    for (const MarkupFormatInfo& format : markupFormats()) {
        const std::string out = buildMarkup(format.format, design);
        require(!holdsC1Control(out), std::string(format.option) + ": no C1 control", out);
    }
}

} // namespace

// Settings are drawn from the input in a fixed order, the remaining bytes become the text, and the
// HTML and style-sheet checks run before the per-format ones.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    FuzzedDataProvider in(data, size);

    Design design;
    design.pattern = static_cast<PatternKind>(in.ConsumeIntegralInRange(0, 3));
    design.style = static_cast<StyleKind>(in.ConsumeIntegralInRange(0, 5));
    design.size = in.ConsumeIntegralInRange(1, 7);
    design.amount = in.ConsumeIntegralInRange(1, 6);
    StopChannels channels{};
    // Every stop channel is one input byte, so each lies in 0..255.
    for (int& channel : channels)
        channel = in.ConsumeIntegral<std::uint8_t>();
    setStopChannels(design.stops, channels);
    design.autoMode = static_cast<AutoStopMode>(in.ConsumeIntegralInRange(0, 3));
    design.bold = in.ConsumeBool();
    design.italic = in.ConsumeBool();
    design.fontEntry =
        fontEntries()[in.ConsumeIntegralInRange<std::size_t>(0, fontEntries().size() - 1)];
    design.markup.linePerChar = in.ConsumeBool();
    design.markup.finalBreak = in.ConsumeBool();
    design.markup.lowerCaseTags = in.ConsumeBool();
    design.markup.comment = in.ConsumeBool();
    design.markup.noQuotes = in.ConsumeBool();
    design.markup.usePoints = in.ConsumeBool();

    // The design as the window leaves it: its first text, then an earlier one of this run.
    Design earlier = design;
    // earlier is settled first with the default text, then given a random text of up to 600 bytes
    // and its own style; only its emptyTextCssSize carries over into design.
    earlier.text = defaults::Text;
    earlier = settledDesign(earlier);
    earlier.text = in.ConsumeRandomLengthString(600);
    earlier.style = static_cast<StyleKind>(in.ConsumeIntegralInRange(0, 5));
    design.emptyTextCssSize = settledDesign(earlier).emptyTextCssSize;

    // All remaining bytes become the text, so it may be empty or run past the table's capacity.
    design.text = in.ConsumeRemainingBytesAsString();
    const Design derived = settledDesign(design);
    // Allocated once and reused by every run; fillCharTable refills it before each use.
    static const auto table = std::make_unique<CharTable>();
    fillCharTable(*table, derived);
    // Options come from the settled design, so the checker judges the same options the generators
    // use.
    const MarkupOptions options = markupOptionsOf(derived);

    MarkupChecker(Kind::Html, *table, options, input).check(buildHtmlTags(*table, options));
    MarkupChecker(Kind::StyleSheet, *table, options, input).check(buildStyleSpans(*table, options));

    // The held design goes through fittedText and is settled again, and the table is refilled, so
    // the per-format checks see the fitted text while the checks above saw the raw one.
    Design held = derived;
    held.text = fittedText(derived.text);
    held = settledDesign(held);
    fillCharTable(*table, held);
    checkEveryFormat(*table, held, input);
    return 0;
}
