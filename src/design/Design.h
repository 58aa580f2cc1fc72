#pragma once
// The design of the text: everything that decides the outputs, as one plain value.
//
//   window controls / command line / scheme file / settings file
//     -> Design -> settledDesign (after every change)
//     -> markup (buildMarkup), picture (renderPicture), preview (fillCharTable + drawDesign)
//
// The window keeps one Design and writes it into its controls; batch mode fills one from the
// command line. Every output is a function of the design alone. Text is UTF-8.
#include "engine/CharTable.h"
#include "engine/ColorSpaces.h"
#include "engine/Defaults.h"
#include "engine/SizeStyles.h"
#include "engine/StopModes.h"
#include "markup/FontNames.h"

#include <span>
#include <string>
#include <vector>

namespace tintlace {

// The window's output tabs, in their order; the last holds the further formats. The tab shown
// is the window's view, not a part of the design: it decides how the preview draws (HTML
// sizes on the HTML tab, style-sheet sizes elsewhere, shadow and edge only on the graphic
// tab), and a picture is always drawn as the graphic tab shows it.
enum class OutputTab { Html, StyleSheet, Graphic, Other };

enum class PictureFormat { Png, Bmp, Svg };

// How hard a PNG is compressed: faster, as always, or as small as the encoder can make it.
enum class PngEffortKind { Fast, Normal, Smallest };

struct MarkupFlags {
    bool linePerChar = false; // a line break inside every character's closing tag
    bool finalBreak = true;   // a line-break tag at the end
    bool lowerCaseTags = true;
    bool comment = false;     // the text in an HTML comment first
    bool noQuotes = false;    // HTML attribute values without quotation marks
    bool usePoints = false;   // style-sheet sizes in pt rather than px
    bool gradientTag = false; // MiniMessage as one gradient tag where the pattern allows
    int maxLength = 0;        // the most units the chat formats may take (MarkupFit.h); 0: no limit
    bool operator==(const MarkupFlags&) const = default;
};

struct PictureOptions {
    Color background = defaults::Background;
    bool shadow = true;
    Color shadowColor = defaults::ShadowColor;
    bool edge = true;
    Color lightEdgeColor = defaults::LightEdgeColor;
    Color darkEdgeColor = defaults::DarkEdgeColor;
    PictureFormat format = PictureFormat::Png;
    bool transparent = false; // PNG and SVG without a background (BMP keeps it)
    int scale = 1;            // 1..3: the picture drawn at that scale, not enlarged
    PngEffortKind pngEffort = PngEffortKind::Normal; // the same pixels, only the file's size
    bool operator==(const PictureOptions&) const = default;
};

// The moving gradient: frames of the loop and how long each shows (their ranges: the table of
// fields, DesignFields.h).
struct AnimationOptions {
    bool on = false;
    int frames = 24;
    int frameMs = 80;
    bool operator==(const AnimationOptions&) const = default;
};

struct Design {
    std::string text = defaults::Text;
    std::string fontEntry = noFontEntry(); // an entry of the font list, marks included
    int size = defaults::Size;             // 1..7
    bool bold = false;
    bool italic = false;
    PatternKind pattern = PatternKind::Gradation;
    StyleKind style = StyleKind::NoStyle;
    int amount = defaults::Amount; // 1..6
    // The gradient's stops: 2..16, in order of position (stopsProblem finds none); the window's
    // first start has Left, Center and Right at 0, 50 and 100 %.
    std::vector<GradientStop> stops =
        threeStops(defaults::LeftColor, defaults::CenterColor, defaults::RightColor);
    ColorSpace interpolation = ColorSpace::Srgb; // how the gradation mixes between stops
    AutoStopMode autoMode = AutoStopMode::None;
    MarkupFlags markup;
    PictureOptions picture;
    // What an empty text's outputs read in place of sizes of its own: the style-sheet size that
    // the last non-empty text gave its first character (the outer size of the style-sheet
    // markups under no style), so that the markup of an empty text stays the one users have
    // pasted into their pages. settledDesign keeps it up to date; the first start's text gives
    // the value here. The window keeps the value beside its designs (WindowState), since it
    // follows the texts in the order shown, undo included.
    int emptyTextCssSize = sizeRangeFor(defaults::Size, defaults::Amount).cssHigh;
    AnimationOptions animation;
    bool operator==(const Design&) const = default;
};

// The most half-width units of text the design holds (textUnits: a code-page text counts its
// bytes in code page 932, any other grapheme 2); longer texts are cut on a character boundary.
inline constexpr int MaxTextUnits = 255;

// True for the characters a text never holds: the controls U+0000..U+001F and U+007F..U+009F
// (a terminal reads the C1 ones as escapes just as it reads ESC) and the noncharacters
// U+FDD0..U+FDEF and U+xxFFFE, U+xxFFFF, which no text passed between programs may hold.
bool isRefusedCharacter(char32_t c);
// True when valid UTF-8 text holds a refused character.
bool holdsRefusedCharacter(std::string_view utf8);

// The text with every tab and line break (CR LF, CR or LF) as one blank: how a text of several
// lines becomes the one line the design holds.
std::string blankedBreaks(std::string_view text);

// The text as the design can hold it: bytes that are not UTF-8 and refused characters left
// out, then cut to MaxTextUnits on a character boundary.
std::string fittedText(std::string_view utf8);

// Which of `count` stops Left, Center and Right name: the first, the middle (the one before it,
// for an even count) and the last, as in a design of three stops.
std::size_t stopIndex(std::size_t count, Stop stop);
// The colour of the stop that Left, Center or Right names.
Color stopColor(std::span<const GradientStop> stops, Stop stop);
void setStopColor(std::vector<GradientStop>& stops, Stop stop, Color color);
// The nine channels of Left, Center and Right, as the three stop panels show them, and the
// three stops set from nine channels (each clamped to 0..255).
StopChannels stopChannels(std::span<const GradientStop> stops);
void setStopChannels(std::vector<GradientStop>& stops, const StopChannels& channels);

} // namespace tintlace
