#pragma once
// The markup formats the program copies and prints. Adding a format means one generator and
// one row here; the window's copy buttons and batch mode's options come from this table.
#include "design/Design.h"
#include "platform/UserText.h"

#include <span>
#include <string>
#include <string_view>

namespace tintlace {

// Settings files of earlier versions name the listed format by its number: new formats go at
// the end.
enum class MarkupFormat {
    Html,
    StyleSheet,
    Web,
    BBCode,
    MiniMessage,
    Ansi,
    ContrastReport,
    CssGradient,
    AmpHex,
    AmpXHex,
    SectionHex,
    BraceHex,
    JsonText,
    Discord
};

struct MarkupFormatInfo {
    MarkupFormat format;
    const char* option;      // the batch option without its dashes: "html"
    const char* description; // for --help
    TextSource name;         // as the window names it
    // In the window's list of further formats; HTML and style sheet have tabs of their own.
    bool listed;
    std::string (*generate)(const CharTable& table, const Design& design);
    // True for the chat formats, which a length limit (MarkupFlags::maxLength) fits.
    bool fitsLength;
    // The characters of the text the format leaves out because its reader would take them
    // for codes and it has no escape for them; nullptr when it keeps every character.
    std::string (*leftOut)(std::string_view text);
};

std::span<const MarkupFormatInfo> markupFormats();

// True for the formats that carry each character's opacity (CSS colours with alpha): the
// style-sheet markup, the web markup and the CSS gradient. The others show a colour with
// opacity as it looks mixed over the design's background colour.
bool showsOpacity(MarkupFormat format);

// The format's generator run on `table`, its colours first mixed over the background where the
// format shows no opacity: the one way every markup is made from a table.
std::string generateMarkup(MarkupFormat format, const CharTable& table, const Design& design);
const MarkupFormatInfo& markupFormatInfo(MarkupFormat format);

// The markup of the design in the given format; UTF-8 text. Under a length limit the chat
// formats are fitted to it (fitMarkup, MarkupFit.h).
std::string buildMarkup(MarkupFormat format, const Design& design);
// The same, with `table` refilled from the design rather than a table made for it: for whoever
// makes markup again and again, such as the lines of a batch file.
std::string buildMarkup(MarkupFormat format, const Design& design, CharTable& table);

// True for the formats that show an animation as one line a frame, for the game servers and
// terminals that cycle through lines: MiniMessage, BBCode and ANSI.
bool animatesAsLines(MarkupFormat format);

// The markup of every frame of the design's animation (fillFrameCharTable), each on a line
// of its own ending in "\n"; the first line is the still markup.
std::string buildFrameLines(MarkupFormat format, const Design& design);

// True for the formats that can show the animation: the frame lines (animatesAsLines), and
// the web markup and the CSS gradient, as a CSS animation.
bool animates(MarkupFormat format);

// The markup of the design's animation in a format that animates: the frame lines, or for
// the web markup and the CSS gradient a small HTML document (MovingWeb.h). UTF-8 text.
std::string buildMovingMarkup(MarkupFormat format, const Design& design);

// True when the design's markup in `format` moves: its animation is on and the format can show
// it.
bool movesIn(MarkupFormat format, const Design& design);

// The markup the design makes in `format`: the moving markup when it moves there
// (buildMovingMarkup), else the still markup (buildMarkup, refilling `table`). The one way the
// window's copies, the command line and batch lines make markup. UTF-8 text.
std::string markupOf(MarkupFormat format, const Design& design, CharTable& table);

} // namespace tintlace
