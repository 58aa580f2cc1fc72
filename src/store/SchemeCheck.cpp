#include "store/SchemeCheck.h"

#include "platform/PrintableText.h"
#include "platform/Utf8.h"
#include "store/DecimalInt.h"
#include "store/SchemeFile.h"

#include <algorithm>

namespace tintlace {

namespace {

bool isKnownLineCount(std::size_t count) {
    return count == 20 || count == 24 || count == 30 || count == 31;
}

bool isLabel(const std::string& line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// The number lines of a file: the text group's, the nine channels, then those of the pattern
// and of the graphic options, each where the file has them.
std::vector<int> numberLines(std::size_t count) {
    std::vector<int> lines = {SchemeLine::SizeIndex, SchemeLine::Bold, SchemeLine::Italic,
                              SchemeLine::Background};
    lines.insert(lines.end(), SchemeLine::Channels.begin(), SchemeLine::Channels.end());
    if (count >= SchemeLinesWithPattern)
        lines.insert(lines.end(), {SchemeLine::Pattern, SchemeLine::Style, SchemeLine::Amount});
    if (count >= SchemeLinesWithGraphic)
        lines.insert(lines.end(), {SchemeLine::Shadow, SchemeLine::ShadowColor, SchemeLine::Edge,
                                   SchemeLine::LightEdgeColor, SchemeLine::DarkEdgeColor});
    return lines;
}

// A line of a damaged file as a message may quote it: a binary file's line can be kilobytes
// of anything.
std::string quotedValue(const std::string& line) {
    constexpr int MaxCharacters = 20;
    std::string shown;
    std::size_t pos = 0;
    for (int n = 0; n < MaxCharacters && pos < line.size(); ++n) {
        char32_t c = 0;
        const std::size_t length = std::max<std::size_t>(utf8SequenceAt(line, pos, c), 1);
        shown.append(line, pos, length);
        pos += length;
    }
    return printableLine(shown) + (pos < line.size() ? "..." : "");
}

std::string windowMessage(const std::string& name, const SchemeFault& f) {
    const std::string head = "配色「" + printableLine(name) + "」は壊れています（";
    const std::string line = std::to_string(f.line);
    switch (f.kind) {
    case SchemeFault::Kind::LineCount:
        return head + line + "行は20, 24, 30, 31行のどれでもありません）";
    case SchemeFault::Kind::NoLabel:
        return head + line + "行目 '" + f.value + "' は [ ] で囲んだ見出しではありません）";
    case SchemeFault::Kind::NotANumber:
        break;
    }
    return head + line + "行目 '" + f.value + "' は整数ではありません）";
}

std::string commandLineText(const std::string& name, const SchemeFault& f) {
    const std::string scheme = "scheme " + printableLine(name);
    const std::string line = std::to_string(f.line);
    switch (f.kind) {
    case SchemeFault::Kind::LineCount:
        return scheme + ": expected 20, 24, 30 or 31 lines, found " + line;
    case SchemeFault::Kind::NoLabel:
        return scheme + " line " + line + ": expected a label in brackets, found '" + f.value + "'";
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
    std::vector<int> checked(SchemeLine::Labels.begin(), SchemeLine::Labels.end());
    const std::vector<int> numbers = numberLines(lines.size());
    checked.insert(checked.end(), numbers.begin(), numbers.end());
    std::sort(checked.begin(), checked.end());
    for (const int index : checked) {
        if (static_cast<std::size_t>(index) >= lines.size())
            continue;
        const std::string& line = lines[static_cast<std::size_t>(index)];
        const bool label = std::find(SchemeLine::Labels.begin(), SchemeLine::Labels.end(), index) !=
                           SchemeLine::Labels.end();
        if (label && !isLabel(line))
            return SchemeFault{Kind::NoLabel, index + 1, quotedValue(line)};
        if (!label && !parseDecimalInt(line))
            return SchemeFault{Kind::NotANumber, index + 1, quotedValue(line)};
    }
    return std::nullopt;
}

DamagedSchemeError::DamagedSchemeError(const std::string& schemeName, SchemeFault fault)
    : UserError(windowMessage(schemeName, fault)), m_fault(std::move(fault)),
      m_commandLineMessage(commandLineText(schemeName, m_fault)) {}

} // namespace tintlace
