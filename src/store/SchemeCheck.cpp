/*
 * Checks a scheme file's lines in order, reports the first fault it finds, and turns that fault
 * into two messages. findSchemeFault looks at the first line, then the line count, then every
 * label and number line before the interpolation line, and last the stop list line. Each fault
 * carries a short printable quote of the offending line, made by quotedValue. DamagedSchemeError
 * builds the window message from userText templates and keeps a separate English message for the
 * command line.
 */
#include "store/SchemeCheck.h"

#include "engine/StopList.h"
#include "platform/PrintableText.h"
#include "platform/UserText.h"
#include "platform/Utf8.h"
#include "store/DecimalInt.h"
#include "store/SchemeFile.h"

#include <algorithm>

namespace tintlace {

namespace {

bool isKnownLineCount(std::size_t count) {
    return count == 20 || count == 24 || count == 30 || count == 31 || count == 32 || count == 33;
}

bool isLabel(const std::string& line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// A line of a damaged file as a message may quote it: a binary file's line can be kilobytes
// of anything.
std::string quotedValue(const std::string& line) {
    // The limit counts characters, not bytes. Each step takes one whole UTF-8 sequence, so a line
    // of 30 two-byte characters shows its first 20 (40 bytes) followed by "...".
    constexpr int MaxCharacters = 20;
    std::string shown;
    std::size_t pos = 0;
    for (int n = 0; n < MaxCharacters && pos < line.size(); ++n) {
        char32_t c = 0;
        // std::max makes each step take at least one byte, so the loop still moves on where
        // utf8SequenceAt gives 0.
        const std::size_t length = std::max<std::size_t>(utf8SequenceAt(line, pos, c), 1);
        shown.append(line, pos, length);
        pos += length;
    }
    // "..." is added only when bytes were left unshown.
    return printableLine(shown) + (pos < line.size() ? "..." : "");
}

std::string windowMessage(const std::string& name, const SchemeFault& f) {
    const std::string shownName = printableLine(name);
    const std::string line = std::to_string(f.line);
    switch (f.kind) {
    case SchemeFault::Kind::LineCount:
        return userText(
            TINTLACE_TEXT(
                "UserError",
                "配色「%1」は壊れています（%2行は20, 24, 30, 31, 32, 33行のどれでもありません）"),
            {shownName, line});
    case SchemeFault::Kind::NoLabel:
        return userText(TINTLACE_TEXT("UserError", "配色「%1」は壊れています（%2行目 '%3' は [ ] "
                                                   "で囲んだ見出しではありません）"),
                        {shownName, line, f.value});
    case SchemeFault::Kind::NotStops:
        return userText(
            TINTLACE_TEXT("UserError",
                          "配色「%1」は壊れています（%2行目 '%3' は色の並びではありません）"),
            {shownName, line, f.value});
    // NotANumber falls through to the return after the switch, which also covers any value outside
    // the listed kinds.
    case SchemeFault::Kind::NotANumber:
        break;
    }
    return userText(
        TINTLACE_TEXT("UserError", "配色「%1」は壊れています（%2行目 '%3' は整数ではありません）"),
        {shownName, line, f.value});
}

std::string commandLineText(const std::string& name, const SchemeFault& f) {
    const std::string scheme = "scheme " + printableLine(name);
    const std::string line = std::to_string(f.line);
    switch (f.kind) {
    case SchemeFault::Kind::LineCount:
        return scheme + ": expected 20, 24, 30, 31, 32 or 33 lines, found " + line;
    case SchemeFault::Kind::NoLabel:
        return scheme + " line " + line + ": expected a label in brackets, found '" + f.value + "'";
    case SchemeFault::Kind::NotStops:
        return scheme + " line " + line + ": expected a list of stops, found '" + f.value + "'";
    case SchemeFault::Kind::NotANumber:
        break;
    }
    return scheme + " line " + line + ": expected a number, found '" + f.value + "'";
}

} // namespace

std::optional<SchemeFault> findSchemeFault(const std::vector<std::string>& lines) {
    using Kind = SchemeFault::Kind;
    // A foreign text file is told by its first line, before its length.
    if (!lines.empty() && !isLabel(lines.front()))
        return SchemeFault{Kind::NoLabel, 1, quotedValue(lines.front())};
    if (!isKnownLineCount(lines.size()))
        return SchemeFault{Kind::LineCount, static_cast<int>(lines.size()), ""};
    // Every line before line 31 but the text and the font name is a label or a number.
    const std::size_t checked = std::min<std::size_t>(lines.size(), SchemeLine::Interpolation);
    for (int index = 0; index < static_cast<int>(checked); ++index) {
        if (index == SchemeLine::Text || index == SchemeLine::FontName)
            continue;
        const std::string& line = lines[static_cast<std::size_t>(index)];
        const auto& labels = SchemeLine::Labels;
        // An index is a label line when it appears in SchemeLine::Labels. index + 1 turns it into
        // a line number counted from 1.
        if (std::find(labels.begin(), labels.end(), index) != labels.end()) {
            if (!isLabel(line))
                return SchemeFault{Kind::NoLabel, index + 1, quotedValue(line)};
        } else if (!parseDecimalInt(line)) {
            return SchemeFault{Kind::NotANumber, index + 1, quotedValue(line)};
        }
    }
    // Only files long enough to hold the stop list line get this check. The parsed list is
    // discarded, because only whether parseStopList throws matters.
    if (lines.size() > static_cast<std::size_t>(SchemeLine::Stops)) {
        const std::string& line = lines[SchemeLine::Stops];
        try {
            parseStopList(line);
        } catch (const StopListError&) {
            return SchemeFault{Kind::NotStops, SchemeLine::Stops + 1, quotedValue(line)};
        }
    }
    return std::nullopt;
}

// Both texts are built once, from the same fault, when the error is constructed.
DamagedSchemeError::DamagedSchemeError(const std::string& schemeName, const SchemeFault& fault)
    : UserError(windowMessage(schemeName, fault)),
      m_commandLineMessage(commandLineText(schemeName, fault)) {}

} // namespace tintlace
