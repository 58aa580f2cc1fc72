#include "store/SchemeFile.h"

#include "platform/Cp932.h"
#include "platform/UserError.h"
#include "platform/Utf8.h"
#include "store/DecimalInt.h"
#include "store/FileIo.h"
#include "store/TextLines.h"

namespace tintlace {

namespace {

// The fixed label lines.
struct Labels {
    std::string header, text, left, center, right, pattern, graphic;
};

const Labels& labels() {
    static const Labels fixed{
        "[Tintlace v1.65色設定ファイル（※行位置を変えないで下さい）]",
        "[表示する文字列]",
        "[Left色(RGB)]",
        "[Center色(RGB)]",
        "[Right色(RGB)]",
        "[パターン番号＆スタイル番号]",
        "[グラフィック形式オプション]",
    };
    return fixed;
}

// The byte-order mark that starts a scheme file written in UTF-8.
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

std::string oneLine(std::string text) {
    // CR and LF are single bytes in UTF-8, never part of another character.
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

// Bytes that are not CP932 (a damaged file) come back from the conversion as U+FFFD, which
// the code page cannot hold. In the text they are left out, so that the rest of a damaged
// text still loads; in a number they still make it no number.
void dropReplacementCharacters(std::string& utf8) {
    const std::string replacement = "\xEF\xBF\xBD";
    for (std::size_t at; (at = utf8.find(replacement)) != std::string::npos;)
        utf8.erase(at, replacement.size());
}

std::string number(long long value) {
    return std::to_string(value);
}

std::string flag(bool value) {
    return value ? "1" : "0";
}

} // namespace

std::vector<std::string> schemeFileLines(const SchemeData& s) {
    const Labels& label = labels();
    bool noStyle = s.styleNumber == static_cast<int>(StyleKind::NoStyle);
    std::vector<std::string> lines = {
        label.header,
        label.text,
        oneLine(s.text),
        oneLine(s.fontName),
        number(s.sizeIndex),
        flag(s.bold),
        flag(s.italic),
        number(s.background),
        label.left,
        number(s.channels[0]),
        number(s.channels[1]),
        number(s.channels[2]),
        label.center,
        number(s.channels[3]),
        number(s.channels[4]),
        number(s.channels[5]),
        label.right,
        number(s.channels[6]),
        number(s.channels[7]),
        number(s.channels[8]),
        label.pattern,
        number(s.patternNumber),
        number(s.styleNumber),
        number(noStyle ? NoStyleAmount : s.amountIndex),
        label.graphic,
        flag(s.shadow),
        number(s.shadowColor),
        flag(s.edge),
        number(s.lightEdgeColor),
        number(s.darkEdgeColor),
    };
    // Schemes mixed in sRGB and still stay 30 lines, so that earlier versions read them.
    const bool stops = !s.stopList.empty();
    if (s.interpolationNumber != 0 || s.animated || stops)
        lines.push_back(number(s.interpolationNumber));
    if (s.animated || stops)
        lines.push_back(s.animated ? animationLine(s.frames, s.frameMs) : "-");
    if (stops)
        lines.push_back(s.stopList);
    return lines;
}

PatternKind patternFromNumber(int number) {
    switch (number) {
    case 1:
        return PatternKind::Impact;
    case 2:
        return PatternKind::ThreeColorNeon;
    case 3:
        return PatternKind::TwoColorNeon;
    default:
        return PatternKind::Gradation;
    }
}

StyleKind styleFromNumber(int number) {
    switch (number) {
    case 1:
        return StyleKind::Impact;
    case 2:
        return StyleKind::Small;
    case 3:
        return StyleKind::Big;
    case 4:
        return StyleKind::Wide;
    case 5:
        return StyleKind::Top;
    default:
        return StyleKind::NoStyle;
    }
}

std::vector<std::string> readSchemeLines(const std::string& utf8Path) {
    FileContents file = readWholeFile(utf8Path);
    if (file.status != FileContents::Status::Ok)
        throw cannotOpenFileError(utf8Path, file.reason);
    std::string_view bytes = file.bytes;
    if (bytes.substr(0, Utf8Mark.size()) == Utf8Mark) {
        bytes.remove_prefix(Utf8Mark.size());
        // Checked whole before anything is read from it, so a damaged file loads nothing.
        if (!isValidUtf8(bytes))
            throw invalidTextFileError(utf8Path);
        return splitLines(bytes);
    }
    std::vector<std::string> lines = splitLines(bytes);
    for (std::string& line : lines)
        line = cp932ToUtf8(line);
    if (lines.size() > static_cast<std::size_t>(SchemeLine::Text))
        dropReplacementCharacters(lines[SchemeLine::Text]);
    return lines;
}

void writeSchemeLines(const std::string& utf8Path, const std::vector<std::string>& lines) {
    std::string utf8;
    for (const std::string& line : lines)
        utf8 += line + "\r\n";
    // In code page 932 whenever it holds every line, so that earlier versions read the file;
    // otherwise the whole file in UTF-8 behind a byte-order mark.
    std::optional<std::string> cp932 = utf8ToCp932(utf8);
    const std::string bytes = cp932 ? std::move(*cp932) : std::string(Utf8Mark) + utf8;
    if (const ReplaceResult written = replaceFileAtomically(utf8Path, bytes); !written.ok)
        throw cannotCreateFileError(utf8Path, written.reason);
}

const std::string& schemeLine(const std::vector<std::string>& lines, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size())
        throw listIndexError(index);
    return lines[static_cast<std::size_t>(index)];
}

int schemeNumber(const std::vector<std::string>& lines, int index) {
    return strToInt(schemeLine(lines, index));
}

std::optional<int> optionalSchemeNumber(const std::vector<std::string>& lines, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size())
        return std::nullopt;
    return parseDecimalInt(lines[static_cast<std::size_t>(index)]);
}

std::string animationLine(int frames, int frameMs) {
    return number(frames) + "," + number(frameMs);
}

std::optional<std::pair<int, int>> parseAnimationLine(const std::string& line) {
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    const std::optional<int> frames = parseDecimalInt(line.substr(0, comma));
    const std::optional<int> frameMs = parseDecimalInt(line.substr(comma + 1));
    if (!frames || !frameMs)
        return std::nullopt;
    return std::pair(*frames, *frameMs);
}

} // namespace tintlace
