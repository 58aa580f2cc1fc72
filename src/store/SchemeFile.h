#pragma once
// The colour scheme file: 30 lines of text, each ending in CR LF, found by position, a 31st
// for a gradation mixed in OKLab or OKLCH, and a 32nd for a design whose animation is on. The
// file is in code page 932 when that holds the text and the font name, so that files shared
// with earlier versions read the same in both directions, otherwise in UTF-8 behind a
// byte-order mark. The lines in this program are UTF-8 either way. Lines 1, 2, 9, 13, 17, 21
// and 25 are labels that are written and never read. Files of 20 lines (up to the Right
// colour) and of 24 lines (up to the amount) are loaded too.
//
// A scheme is checked whole before any of it loads (SchemeCheck.h).
#include "engine/CharTable.h"
#include "engine/Defaults.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tintlace {

// Line positions counted from 0, as schemeLine and listIndexError count them.
namespace SchemeLine {
// The labels in brackets: the header, then one before each group.
inline constexpr std::array<int, 7> Labels = {0, 1, 8, 12, 16, 20, 24};
inline constexpr int Text = 2;
inline constexpr int FontName = 3;
inline constexpr int SizeIndex = 4;
inline constexpr int Bold = 5;
inline constexpr int Italic = 6;
inline constexpr int Background = 7;
// Left red, green, blue; Center red, green, blue; Right red, green, blue.
inline constexpr std::array<int, 9> Channels = {9, 10, 11, 13, 14, 15, 17, 18, 19};
inline constexpr int Pattern = 21;
inline constexpr int Style = 22;
inline constexpr int Amount = 23;
inline constexpr int Shadow = 25;
inline constexpr int ShadowColor = 26;
inline constexpr int Edge = 27;
inline constexpr int LightEdgeColor = 28;
inline constexpr int DarkEdgeColor = 29;
// Written when the gradation is not mixed in sRGB (1 OKLab, 2 OKLCH), or as 0 before the
// animation line.
inline constexpr int Interpolation = 30;
// Written only when the animation is on: its frames and the milliseconds of a frame, "24,80";
// before a stop list with the animation off, "-".
inline constexpr int Animation = 31;
// Written only for a gradient other than three opaque stops at 0, 50 and 100 %: its stop list
// ("FF0000, FFA500 20%, 0000FF80"). Earlier versions refuse a file of 33 lines as damaged
// rather than load three of its stops as if they were all.
inline constexpr int Stops = 32;
} // namespace SchemeLine

// A file with at least this many lines holds the pattern, style and amount ...
inline constexpr int SchemeLinesWithPattern = 24;
// ... and with at least this many also the graphic options.
inline constexpr int SchemeLinesWithGraphic = 30;

// The amount written for the NoStyle style; it names no entry of the amount list.
inline constexpr int NoStyleAmount = 6;

// What a scheme holds. Texts are UTF-8.
struct SchemeData {
    std::string text;
    std::string fontName;               // the bare name, without the font list's marks
    int sizeIndex = defaults::Size - 1; // 0..6 for sizes 1..7
    bool bold = false;
    bool italic = false;
    Color background = 0;
    std::array<int, 9> channels{};          // Left r, g, b, Center r, g, b, Right r, g, b
    int patternNumber = 0;                  // PatternKind as a number, 0..3
    int styleNumber = 0;                    // StyleKind as a number, 0..5
    int amountIndex = defaults::Amount - 1; // 0..5 for amounts 1..6
    bool shadow = true;
    Color shadowColor = defaults::ShadowColor;
    bool edge = true;
    Color lightEdgeColor = defaults::LightEdgeColor;
    Color darkEdgeColor = defaults::DarkEdgeColor;
    int interpolationNumber = 0; // ColorSpace as a number; 0 (sRGB) writes no line 31 ...
    bool animated = false;       // ... unless the animation line follows it
    int frames = 0;
    int frameMs = 0;
    std::string stopList; // empty for three opaque stops at 0, 50 and 100 % (the channels)
};

// The 30 (31, 32, 33) lines of a scheme file, without line ends. Line 24 holds NoStyleAmount
// whenever the style is NoStyle. A CR or LF inside the text or the font name becomes a blank, so
// that it cannot shift the lines that follow.
std::vector<std::string> schemeFileLines(const SchemeData& scheme);

// The pattern of a stored number: 1, 2, 3 give Impact, ThreeColorNeon, TwoColorNeon; any
// other number Gradation.
PatternKind patternFromNumber(int number);
// The style of a stored number: 1..5 give Impact, Small, Big, Wide, Top; any other NoStyle.
StyleKind styleFromNumber(int number);

// The lines of a file as UTF-8, split at CR, LF or CR LF (a final line end makes no extra empty
// line). A file that starts with the UTF-8 byte-order mark is read as UTF-8 and must be valid
// UTF-8 throughout (invalidTextFileError otherwise); any other file is code page 932, and bytes
// that are not CP932 are left out of the text line and become U+FFFD elsewhere.
// Throws cannotOpenFileError(path, reason) with the reason readWholeFile gives, also for a
// path that is no regular file (a pipe, a device) or a file larger than MaxStoredFileBytes
// (FileIo.h), which no scheme ever is.
std::vector<std::string> readSchemeLines(const std::string& utf8Path);

// Writes every line followed by CR LF, in code page 932 when it holds them all, else in UTF-8
// behind a byte-order mark, through a temporary file renamed over the old one.
// Throws cannotCreateFileError(path) on any failure, also when something other than a regular
// file stands at `path`; an old file then stays as it was.
void writeSchemeLines(const std::string& utf8Path, const std::vector<std::string>& lines);

// Line `index` counted from 0; throws listIndexError(index) when the file lacks it.
const std::string& schemeLine(const std::vector<std::string>& lines, int index);

// strToInt(schemeLine(lines, index)).
int schemeNumber(const std::vector<std::string>& lines, int index);
// The number on line `index`, or nullopt when the file lacks the line or it holds no number.
std::optional<int> optionalSchemeNumber(const std::vector<std::string>& lines, int index);

// The animation line: frames and milliseconds as "24,80".
std::string animationLine(int frames, int frameMs);
// The two numbers of an animation line, or nullopt for any other line.
std::optional<std::pair<int, int>> parseAnimationLine(const std::string& line);

} // namespace tintlace
