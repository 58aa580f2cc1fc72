/*
 * Builds, once, the table of options that batch mode and --help share, and turns an option's
 * argument into a checked value. Each CommandOption row carries an ArgumentKind, which picks the
 * parser in checkedArgument, and a callback for the checked value: toDesign edits a Design,
 * toRequest edits the BatchRequest. findCommandOption finds a row by its dashed name in the table
 * cached by commandOptions. batchHelpText walks the same rows in order, so the row order in
 * makeRows is the help order and decides which line each joined row attaches to.
 */
#include "cli/OptionTable.h"

#include "cli/BatchOptions.h"
#include "design/MarkupFormats.h"
#include "markup/MarkupOptions.h"
#include "platform/TextUnits.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <type_traits>

namespace tintlace {

namespace {

// --- Arguments ---

int parseWhole(const std::string& option, const std::string& value, int low, int high) {
    int number = 0;
    // from_chars takes no leading blank or '+', so " 3" and "+3" fail; "7x" stops early and fails
    // the end check; a number too large for int reports an error. For --size (1..7), "07" gives 7
    // but "-3" parses and then fails the range.
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < low || number > high)
        throw BatchUsageError(option + " takes a whole number from " + std::to_string(low) +
                              " to " + std::to_string(high) + ", not '" + value + "'");
    return number;
}

Color parseColor(const std::string& option, const std::string& value) {
    unsigned rgb = 0;
    // Base 16 takes upper and lower case digits but no "0x" prefix. The size test keeps "FF" or
    // "0FF8000" out even though they parse.
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), rgb, 16);
    if (value.size() != 6 || error != std::errc() || end != value.data() + value.size())
        throw BatchUsageError(option + " takes a colour as six hexadecimal digits RRGGBB, not '" +
                              value + "'");
    // For example, "FF8000" gives rgb 0xFF8000, split into red 255, green 128 and blue 0.
    return makeColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

int parseChoice(const std::string& option, const std::string& value,
                const std::vector<OptionChoice>& choices) {
    // The match is exact and case-sensitive: "Impact" is refused where "impact" is taken.
    for (const OptionChoice& choice : choices)
        if (value == choice.name)
            return choice.value;
    std::vector<std::string> names;
    for (const OptionChoice& choice : choices)
        names.emplace_back(choice.name);
    // The error lists the names sorted, not in table order: for --pattern it reads
    // "gradation|impact|neon2|neon3".
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : "|") + name;
    throw BatchUsageError(option + " takes one of " + list + ", not '" + value + "'");
}

std::string parseUtf8(const std::string& option, const std::string& value) {
    // The value comes back unchanged; only its encoding is checked.
    if (!isValidUtf8(value))
        throw BatchUsageError(option + " is not valid UTF-8");
    return value;
}

std::string parseText(const std::string& option, const std::string& value) {
    // The scan and the length count both run on the blanked text, so they see tabs and line breaks
    // as blanks.
    std::string text = blankedBreaks(parseUtf8(option, value));
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        // pos moves by the length of the sequence that utf8SequenceAt decoded into c.
        pos += utf8SequenceAt(text, pos, c);
        if (isRefusedCharacter(c)) {
            char code[12];
            // The code is at least four hex digits, e.g. U+0007. The largest code point, U+10FFFF,
            // needs 8 characters plus the terminator, within the 12-byte buffer.
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            // C0 codes, DEL and C1 codes (0x7F to 0x9F) are named control characters; any other
            // refused character is named a noncharacter.
            const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
            throw BatchUsageError(
                option + (control ? " holds the control character " : " holds the noncharacter ") +
                code + "; only tabs and line breaks are taken (as blanks)");
        }
    }
    // The message explains the count in the way that applies. A text that fits code page 932 is
    // measured in its bytes there; otherwise each character beyond it counts 2 units.
    const int units = textUnits(text);
    if (units > MaxTextUnits)
        throw BatchUsageError(
            option + " is " + std::to_string(units) +
            (fitsCodePage(text)
                 ? " bytes long in code page 932"
                 : " half-width units long (2 for each character beyond code page 932)") +
            "; at most 255 are allowed");
    return text;
}

// --- Defaults as --help prints them ---

std::string onOff(bool on) {
    return on ? "on" : "off";
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Gives an empty string for a value no choice holds.
std::string choiceName(const std::vector<OptionChoice>& choices, int value) {
    for (const OptionChoice& choice : choices)
        if (choice.value == value)
            return choice.name;
    return "";
}

// --- The rows ---

const std::vector<OptionChoice> PatternChoices = {
    {"gradation", static_cast<int>(PatternKind::Gradation)},
    {"impact", static_cast<int>(PatternKind::Impact)},
    {"neon3", static_cast<int>(PatternKind::ThreeColorNeon)},
    {"neon2", static_cast<int>(PatternKind::TwoColorNeon)},
};
// Options built with choice() list these names in --help in the order written here, e.g. "--style
// none|impact|small|big|wide|top".
const std::vector<OptionChoice> StyleChoices = {
    {"none", static_cast<int>(StyleKind::NoStyle)}, {"impact", static_cast<int>(StyleKind::Impact)},
    {"small", static_cast<int>(StyleKind::Small)},  {"big", static_cast<int>(StyleKind::Big)},
    {"wide", static_cast<int>(StyleKind::Wide)},    {"top", static_cast<int>(StyleKind::Top)},
};
const std::vector<OptionChoice> SpaceChoices = {
    {"srgb", static_cast<int>(ColorSpace::Srgb)},
    {"oklab", static_cast<int>(ColorSpace::Oklab)},
    {"oklch", static_cast<int>(ColorSpace::Oklch)},
};
// These values are not an enum: the encoding row reads 1 as cp932 and anything else as UTF-8.
const std::vector<OptionChoice> EncodingChoices = {{"utf-8", 0}, {"cp932", 1}};
const std::vector<OptionChoice> EffortChoices = {
    {"fast", static_cast<int>(PngEffortKind::Fast)},
    {"normal", static_cast<int>(PngEffortKind::Normal)},
    {"smallest", static_cast<int>(PngEffortKind::Smallest)},
};

// Choices are stored as int, because parseChoice returns int, and enums are cast back from it. T
// must match what checkedArgument stored for the row's kind: int for Whole and Choice, Color for
// Colour, std::string for Path, Name and Text.
template <typename T> T as(const OptionValue& value) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<T>(std::get<int>(value));
    else
        return std::get<T>(value);
}

using DesignEdit = std::function<void(Design&, const OptionValue&, const FontEntryFinder&)>;

// A flag that changes the design.
CommandOption flag(std::string name, std::string help, std::function<void(Design&)> set,
                   std::function<std::string(const Design&)> defaultText = nullptr) {
    // The value is ignored because a flag only sets. With no defaultText, withDefault leaves the
    // help as written.
    CommandOption row;
    row.name = std::move(name);
    row.help = std::move(help);
    row.defaultText = std::move(defaultText);
    row.toDesign = [set](Design& d, const OptionValue&, const FontEntryFinder&) { set(d); };
    return row;
}

// A flag listed on the line of the flag before it.
CommandOption joined(CommandOption row, HelpJoin join) {
    // batchHelpText appends this row's usage to the line of the row before it: AfterComma gives
    // "--bold, --italic", AfterBar gives "--shadow | --no-shadow".
    row.join = join;
    return row;
}

// An option with an argument that changes the design.
CommandOption valued(std::string name, ArgumentKind kind, std::string helpArgument,
                     std::string help, DesignEdit edit,
                     std::function<std::string(const Design&)> defaultText) {
    CommandOption row;
    row.name = std::move(name);
    row.kind = kind;
    row.helpArgument = std::move(helpArgument);
    row.help = std::move(help);
    row.toDesign = std::move(edit);
    row.defaultText = std::move(defaultText);
    return row;
}

CommandOption whole(std::string name, int low, int high, std::string help, DesignEdit edit,
                    std::function<std::string(const Design&)> defaultText) {
    // The range doubles as the help argument, e.g. "1..7" for --size. low and high are also kept
    // for parseWhole.
    CommandOption row = valued(std::move(name), ArgumentKind::Whole,
                               std::to_string(low) + ".." + std::to_string(high), std::move(help),
                               std::move(edit), std::move(defaultText));
    row.low = low;
    row.high = high;
    return row;
}

CommandOption choice(std::string name, const std::vector<OptionChoice>& choices, std::string help,
                     DesignEdit edit, std::function<std::string(const Design&)> defaultText) {
    // The empty help argument makes usageOf spell out the choices.
    CommandOption row = valued(std::move(name), ArgumentKind::Choice, "", std::move(help),
                               std::move(edit), std::move(defaultText));
    row.choices = choices;
    return row;
}

// The member pointer chooses which Color of PictureOptions the row writes and shows as its
// default, so one helper serves the background, shadow and edge colours.
CommandOption colour(std::string name, std::string help, Color PictureOptions::*field) {
    return valued(
        std::move(name), ArgumentKind::Colour, "RRGGBB", std::move(help),
        [field](Design& d, const OptionValue& v, const FontEntryFinder&) {
            d.picture.*field = as<Color>(v);
        },
        [field](const Design& d) { return htmlHex(d.picture.*field); });
}

CommandOption stopColour(std::string name, Stop stop, std::string help) {
    // Stop colours live in the design's channels, so they go through setStopColor and stopColor
    // rather than a field.
    return valued(
        std::move(name), ArgumentKind::Colour, "RRGGBB", std::move(help),
        [stop](Design& d, const OptionValue& v, const FontEntryFinder&) {
            setStopColor(d.channels, stop, as<Color>(v));
        },
        [stop](const Design& d) { return htmlHex(stopColor(d.channels, stop)); });
}

// The automatic colour-stop modes: one flag each, "none" for no mode.
const std::vector<OptionChoice> AutoModes = {
    {"none", static_cast<int>(AutoStopMode::None)},
    {"auto-center", static_cast<int>(AutoStopMode::AutoCenter)},
    {"rainbow", static_cast<int>(AutoStopMode::Rainbow)},
    {"right-follows-left", static_cast<int>(AutoStopMode::RightFollowsLeft)},
};

CommandOption autoMode(AutoStopMode mode, HelpJoin join) {
    // Each mode gets a flag named after its choice. Only the row that opens the help line carries
    // text and its "{}"; the joined rows print as " | --rainbow" after it.
    CommandOption row = flag(
        choiceName(AutoModes, static_cast<int>(mode)),
        join == HelpJoin::OwnLine ? "one automatic colour-stop mode (default {})" : "",
        [mode](Design& d) { d.autoMode = mode; },
        [](const Design& d) { return choiceName(AutoModes, static_cast<int>(d.autoMode)); });
    row.group = OptionGroup::AutoMode;
    row.join = join;
    return row;
}

// An option that chooses the output.
CommandOption output(std::string name, ArgumentKind kind, std::string helpArgument,
                     std::string help, std::function<void(BatchRequest&, const OptionValue&)> set) {
    CommandOption row;
    row.name = std::move(name);
    row.kind = kind;
    // The Output group puts the row in the usage part of --help. These rows carry toRequest, not
    // toDesign, and have no default to show.
    row.group = OptionGroup::Output;
    row.helpArgument = std::move(helpArgument);
    row.help = std::move(help);
    row.toRequest = std::move(set);
    return row;
}

CommandOption picture(std::string name, PictureFormat format, std::string help) {
    return output(std::move(name), ArgumentKind::Path, "FILE [options]", std::move(help),
                  [format](BatchRequest& r, const OptionValue& v) {
                      r.output = BatchOutput::Picture;
                      r.pictureFormat = format;
                      r.outputFile = as<std::string>(v);
                  });
}

// The order here is the order of --help, and each joined row must follow the row it joins.
std::vector<CommandOption> makeRows() {
    std::vector<CommandOption> rows;
    for (const MarkupFormatInfo& format : markupFormats())
        rows.push_back(output(format.option, ArgumentKind::Flag, "[options]",
                              std::string("prints ") + format.description,
                              [id = format.format](BatchRequest& r, const OptionValue&) {
                                  r.output = BatchOutput::Markup;
                                  r.markupFormat = id;
                              }));
    rows.push_back(
        picture("png", PictureFormat::Png, "writes the picture of the graphic tab as PNG"));
    rows.push_back(
        picture("bmp", PictureFormat::Bmp, "writes the picture of the graphic tab as 24-bit BMP"));
    rows.push_back(picture("svg", PictureFormat::Svg,
                           "writes the picture of the graphic tab as SVG with real text"));
    rows.push_back(output("batch", ArgumentKind::Path, "FILE|- [--scheme NAME|PATH]",
                          "makes in one run what each line of a batch file asks\n"
                          "for (- reads standard input); see \"Batch files\" below",
                          [](BatchRequest& r, const OptionValue& v) {
                              r.output = BatchOutput::Lines;
                              r.batchFile = as<std::string>(v);
                          }));
    rows.push_back(
        output("help", ArgumentKind::Flag, "", "shows this text",
               [](BatchRequest& r, const OptionValue&) { r.output = BatchOutput::Help; }));

    // The scheme is a request setting outside the Output group, so --help lists it among the
    // options.
    CommandOption scheme;
    scheme.name = "scheme";
    scheme.kind = ArgumentKind::Path;
    scheme.helpArgument = "NAME|PATH";
    scheme.help = "load a colour scheme first (a NAME from the scheme folder, or a\n"
                  "PATH when the argument contains \"/\"); the options below then apply";
    scheme.toRequest = [](BatchRequest& r, const OptionValue& v) { r.scheme = as<std::string>(v); };
    rows.push_back(scheme);

    rows.push_back(valued(
        "text", ArgumentKind::Text, "TEXT",
        "the text (default {}), at most\n"
        "255 half-width units: a character of code page 932 counts its bytes\n"
        "there (1 or 2), any other character 2; tabs and line breaks become\n"
        "blanks, other control characters are refused",
        [](Design& d, const OptionValue& v, const FontEntryFinder&) {
            d.text = fittedText(as<std::string>(v));
        },
        [](const Design& d) { return quoted(d.text); }));
    rows.push_back(valued(
        "font", ArgumentKind::Name, "NAME", "a font of the font list (default {})",
        [](Design& d, const OptionValue& v, const FontEntryFinder& findFontEntry) {
            const std::string& name = as<std::string>(v);
            // The font is looked up through the finder given when the option is applied, and a
            // name the list lacks is refused.
            std::optional<std::string> entry = findFontEntry(name);
            if (!entry)
                throw BatchUsageError("the font list holds no font '" + name + "'");
            d.fontEntry = *entry;
        },
        [](const Design& d) {
            // The default shows the default Design's font entry, with ", no font" added when it
            // equals noFontEntry().
            return quoted(d.fontEntry) + (d.fontEntry == noFontEntry() ? ", no font" : "");
        }));
    rows.push_back(whole(
        "size", 1, 7, "base size (default {})",
        [](Design& d, const OptionValue& v, const FontEntryFinder&) { d.size = as<int>(v); },
        [](const Design& d) { return std::to_string(d.size); }));
    rows.push_back(flag(
        "bold", "bold, italic (default {})", [](Design& d) { d.bold = true; },
        [](const Design& d) { return onOff(d.bold); }));
    rows.push_back(
        joined(flag("italic", "", [](Design& d) { d.italic = true; }), HelpJoin::AfterComma));
    CommandOption pattern = choice(
        "pattern", PatternChoices, "colouring pattern (default {})",
        [](Design& d, const OptionValue& v, const FontEntryFinder&) {
            d.pattern = as<PatternKind>(v);
        },
        [](const Design& d) { return choiceName(PatternChoices, static_cast<int>(d.pattern)); });
    // The left part "  --pattern gradation|impact|neon3|neon2" is 40 characters, too wide for
    // column 26 with a two-blank gap. helpColumn 45 lets the description start on the same line
    // after 5 blanks instead of wrapping; --style is also 40 wide.
    pattern.helpColumn = 45;
    rows.push_back(pattern);
    CommandOption style = choice(
        "style", StyleChoices, "size style (default {})",
        [](Design& d, const OptionValue& v, const FontEntryFinder&) { d.style = as<StyleKind>(v); },
        [](const Design& d) { return choiceName(StyleChoices, static_cast<int>(d.style)); });
    style.helpColumn = 45;
    rows.push_back(style);
    rows.push_back(whole(
        "amount", 1, 6, "style amount (default {})",
        [](Design& d, const OptionValue& v, const FontEntryFinder&) { d.amount = as<int>(v); },
        [](const Design& d) { return std::to_string(d.amount); }));
    rows.push_back(
        stopColour("left", Stop::Left, "Left colour, red first as in HTML (default {})"));
    rows.push_back(stopColour("center", Stop::Center, "Center colour (default {})"));
    rows.push_back(stopColour("right", Stop::Right, "Right colour (default {})"));
    rows.push_back(colour("background",
                          "background colour of the picture and of the contrast report\n"
                          "(default {})",
                          &PictureOptions::background));
    rows.push_back(choice(
        "interpolate", SpaceChoices, "colour space the gradation mixes in (default {})",
        [](Design& d, const OptionValue& v, const FontEntryFinder&) {
            d.interpolation = as<ColorSpace>(v);
        },
        [](const Design& d) {
            return choiceName(SpaceChoices, static_cast<int>(d.interpolation));
        }));
    rows.push_back(autoMode(AutoStopMode::AutoCenter, HelpJoin::OwnLine));
    rows.push_back(autoMode(AutoStopMode::Rainbow, HelpJoin::AfterBar));
    rows.push_back(autoMode(AutoStopMode::RightFollowsLeft, HelpJoin::AfterBar));
    rows.push_back(flag(
        "line-per-char", "line break after every character (default {})",
        [](Design& d) { d.markup.linePerChar = true; },
        [](const Design& d) { return onOff(d.markup.linePerChar); }));
    rows.push_back(flag(
        "no-final-br", "no line-break tag at the end (default: {})",
        [](Design& d) { d.markup.finalBreak = false; },
        [](const Design& d) {
            return std::string(d.markup.finalBreak ? "the tag is written" : "no tag");
        }));
    rows.push_back(flag(
        "upper-case-tags", "tags in upper case (default {})",
        [](Design& d) { d.markup.lowerCaseTags = false; },
        [](const Design& d) {
            return std::string(d.markup.lowerCaseTags ? "lower case" : "upper case");
        }));
    rows.push_back(flag(
        "comment", "an HTML comment with the text first (default {})",
        [](Design& d) { d.markup.comment = true; },
        [](const Design& d) { return onOff(d.markup.comment); }));
    rows.push_back(flag(
        "no-quotes", "HTML attribute values without quotation marks (default {})",
        [](Design& d) { d.markup.noQuotes = true; },
        [](const Design& d) { return onOff(d.markup.noQuotes); }));
    rows.push_back(flag(
        "pt", "style-sheet sizes in pt (default {})", [](Design& d) { d.markup.usePoints = true; },
        [](const Design& d) { return std::string(d.markup.usePoints ? "pt" : "px"); }));

    CommandOption encoding;
    encoding.name = "encoding";
    encoding.kind = ArgumentKind::Choice;
    encoding.choices = EncodingChoices;
    encoding.help = "bytes of the printed markup (default {}); cp932 fails for a\n"
                    "text beyond code page 932 and for the animated web document";
    encoding.defaultText = [](const Design&) {
        // The default is read from a default-constructed BatchRequest and mapped back to its
        // choice name.
        return choiceName(EncodingChoices, BatchRequest{}.cp932Output ? 1 : 0);
    };
    encoding.toRequest = [](BatchRequest& r, const OptionValue& v) {
        r.cp932Output = as<int>(v) == 1;
    };
    rows.push_back(encoding);

    rows.push_back(flag(
        "shadow", "drop shadow of the picture (default {})",
        [](Design& d) { d.picture.shadow = true; },
        [](const Design& d) { return onOff(d.picture.shadow); }));
    rows.push_back(joined(flag("no-shadow", "", [](Design& d) { d.picture.shadow = false; }),
                          HelpJoin::AfterBar));
    rows.push_back(flag(
        "edge", "two-tone edge of the picture (default {})",
        [](Design& d) { d.picture.edge = true; },
        [](const Design& d) { return onOff(d.picture.edge); }));
    rows.push_back(
        joined(flag("no-edge", "", [](Design& d) { d.picture.edge = false; }), HelpJoin::AfterBar));
    rows.push_back(colour("shadow-color", "(default {})", &PictureOptions::shadowColor));
    CommandOption light =
        colour("light-edge-color", "(default {})", &PictureOptions::lightEdgeColor);
    // "  --light-edge-color RRGGBB" is 27 characters and needs column 28 or more to keep two
    // blanks. Column 29 is also used for "--dark-edge-color", which is 26 wide, so the two
    // descriptions line up.
    light.helpColumn = 29;
    rows.push_back(light);
    CommandOption dark = colour("dark-edge-color", "(default {})", &PictureOptions::darkEdgeColor);
    dark.helpColumn = 29;
    rows.push_back(dark);
    // The help has no "{}", so no defaultText is given.
    rows.push_back(flag("transparent", "PNG and SVG pictures without a background (BMP keeps it)",
                        [](Design& d) { d.picture.transparent = true; }));
    CommandOption scale = whole(
        "scale", 1, 3, "the picture drawn at that scale (default {})",
        [](Design& d, const OptionValue& v, const FontEntryFinder&) {
            d.picture.scale = as<int>(v);
        },
        [](const Design& d) { return std::to_string(d.picture.scale); });
    // The shown argument becomes "1|2|3" instead of "1..3"; low and high still bound parsing to
    // 1..3.
    scale.helpArgument = "1|2|3";
    rows.push_back(scale);
    rows.push_back(choice(
        "png-effort", EffortChoices, "work for a smaller PNG, same pixels (default {})",
        [](Design& d, const OptionValue& v, const FontEntryFinder&) {
            d.picture.pngEffort = as<PngEffortKind>(v);
        },
        [](const Design& d) {
            return choiceName(EffortChoices, static_cast<int>(d.picture.pngEffort));
        }));

    CommandOption animate = flag(
        "animate",
        "the gradient moves along the text, a step a frame, in a loop\n"
        "(default {}): --png writes an animated PNG whose first frame\n"
        "is the still picture; --minimessage, --bbcode and --ansi print\n"
        "a line per frame, the first the still markup; --web and\n"
        "--css-gradient print a small HTML document whose style sheet\n"
        "moves the colours, except under prefers-reduced-motion (put\n"
        "its <style> in a page's head, its element in the body); the\n"
        "other outputs cannot move and refuse --animate. A scheme\n"
        "saved with its animation on moves what can move and leaves\n"
        "the rest still; --no-animate makes the still",
        [](Design& d) { d.animation.on = true; },
        [](const Design& d) { return onOff(d.animation.on); });
    // animationOnly is set on --animate, --frames and --frame-ms but not on --no-animate.
    animate.animationOnly = true;
    rows.push_back(animate);
    rows.push_back(joined(flag("no-animate", "", [](Design& d) { d.animation.on = false; }),
                          HelpJoin::AfterBar));
    CommandOption frames = whole(
        "frames", AnimationOptions::MinFrames, AnimationOptions::MaxFrames,
        "frames of one loop of the animation (default {})",
        [](Design& d, const OptionValue& v, const FontEntryFinder&) {
            d.animation.frames = as<int>(v);
        },
        [](const Design& d) { return std::to_string(d.animation.frames); });
    frames.animationOnly = true;
    rows.push_back(frames);
    CommandOption frameMs = whole(
        "frame-ms", AnimationOptions::MinFrameMs, AnimationOptions::MaxFrameMs,
        "milliseconds each frame shows (default {}); --frames and\n"
        "--frame-ms need the animation on (--animate, or a scheme)",
        [](Design& d, const OptionValue& v, const FontEntryFinder&) {
            d.animation.frameMs = as<int>(v);
        },
        [](const Design& d) { return std::to_string(d.animation.frameMs); });
    frameMs.animationOnly = true;
    rows.push_back(frameMs);
    return rows;
}

// --- --help ---

// The left column and the description, the description starting at `column` when at least
// `minGap` blanks are left before it, else at `wideColumn`, else on the next line; its further
// lines indented to `column`.
std::string helpEntry(const std::string& left, const std::string& description, int column,
                      std::size_t minGap, int wideColumn) {
    // For example, "  --size 1..7" is 13 wide and 13+2 ≤ 26, so it is padded to 26. An output
    // usage such as "  tintlace --batch FILE|- [--scheme NAME|PATH]" is 46 wide with no wide
    // column, so its description starts on the next line at column 32.
    std::string text = left;
    const auto pad = [&](std::size_t to) { text += std::string(to - text.size(), ' '); };
    if (left.size() + minGap <= static_cast<std::size_t>(column))
        pad(static_cast<std::size_t>(column));
    else if (wideColumn > 0)
        pad(static_cast<std::size_t>(wideColumn));
    else
        text += "\n" + std::string(static_cast<std::size_t>(column), ' ');
    // Every line break in the description is followed by column blanks, so continuation lines
    // align under the first.
    for (const char c : description) {
        text += c;
        if (c == '\n')
            text += std::string(static_cast<std::size_t>(column), ' ');
    }
    return text + "\n";
}

std::string usageOf(const CommandOption& row) {
    std::string usage = "--" + row.name;
    std::string argument = row.helpArgument;
    // An explicit helpArgument wins. Otherwise a choice lists its names in table order, e.g.
    // "--interpolate srgb|oklab|oklch".
    if (argument.empty() && row.kind == ArgumentKind::Choice)
        for (const OptionChoice& choice : row.choices)
            argument += (argument.empty() ? "" : "|") + std::string(choice.name);
    return argument.empty() ? usage : usage + " " + argument;
}

std::string withDefault(const CommandOption& row) {
    std::string help = row.help;
    if (const auto at = help.find("{}"); at != std::string::npos && row.defaultText)
        help.replace(at, 2, row.defaultText(Design{}));
    return help;
}

} // namespace

std::span<const CommandOption> commandOptions() {
    // The function-local static is built on the first call and lives to the end of the program.
    // The span and the pointers from findCommandOption stay valid for that long.
    static const std::vector<CommandOption> rows = makeRows();
    return rows;
}

const CommandOption* findCommandOption(const std::string& dashedName) {
    // Names need the two dashes: "size" and "-size" find nothing.
    if (!dashedName.starts_with("--"))
        return nullptr;
    for (const CommandOption& row : commandOptions())
        if (dashedName.compare(2, std::string::npos, row.name) == 0)
            return &row;
    return nullptr;
}

OptionValue checkedArgument(const CommandOption& row, const std::string& argument) {
    const std::string option = "--" + row.name;
    switch (row.kind) {
    // A flag ignores its argument and stores true.
    case ArgumentKind::Flag:
        return true;
    case ArgumentKind::Path:
        return argument;
    case ArgumentKind::Name:
        return parseUtf8(option, argument);
    case ArgumentKind::Text:
        return parseText(option, argument);
    case ArgumentKind::Whole:
        return parseWhole(option, argument, row.low, row.high);
    case ArgumentKind::Colour:
        return parseColor(option, argument);
    case ArgumentKind::Choice:
        return parseChoice(option, argument, row.choices);
    }
    // Reached only for a kind outside the listed enumerators.
    return argument;
}

std::string batchHelpText() {
    std::string usage = "Usage:\n  tintlace                      opens the window\n";
    std::string options;
    std::string left;
    const CommandOption* lineRow = nullptr;
    // A line is written only when the next own-line row starts, or after the loop. By then every
    // joined row has extended left, while the description and default come from lineRow, the row
    // that opened the line.
    const auto endLine = [&] {
        if (lineRow)
            options += helpEntry("  " + left, withDefault(*lineRow), 26, 2, lineRow->helpColumn);
    };
    for (const CommandOption& row : commandOptions()) {
        if (row.group == OptionGroup::Output) {
            // Output rows use column 32 with a one-blank gap and no wide column, so a long usage
            // pushes its description to the next line.
            usage += helpEntry("  tintlace " + usageOf(row), row.help, 32, 1, 0);
            continue;
        }
        if (row.join != HelpJoin::OwnLine) {
            // Joined rows add only their usage; their empty help is never printed.
            left += (row.join == HelpJoin::AfterComma ? ", " : " | ") + usageOf(row);
            continue;
        }
        endLine();
        left = usageOf(row);
        lineRow = &row;
    }
    // Writes the last option line, which no later own-line row flushed.
    endLine();
    // The fixed text after the options is a raw string literal, so its line breaks and quotation
    // marks print as written.
    return usage + "A picture FILE of - goes to standard output.\n" +
           "\nOptions (defaults are the window's state at a very first start; no settings file "
           "is used):\n" +
           options + R"(
Batch files: every line that is not blank is one JSON object whose keys are the options
above without their dashes; true gives a flag, false leaves the key out (so "shadow": false
keeps the default, "no-shadow": true turns the shadow off), and a string or number is the
value (a text, a font, a scheme or a file is a string; 2.0 is 2). For example:
  {"png": "a.png", "text": "Hi", "left": "FF0000"}
  {"html": true, "text": "x", "bold": true, "out": "a.html"}
  {"bmp": "b.bmp", "text": "y", "size": 5, "no-shadow": true}
Each line starts from the defaults, or from the --scheme given beside --batch (a "scheme"
key of its own replaces it), and makes what the same options make in a run of their own.
"out" names the file that a line's markup is written to; without it (or with "-") the markup
goes to standard output, line after line. A file holds at most 1000000 lines of at most
1 MiB each. Every line is checked before anything is written: a bad one (bad JSON, an
unknown key, a bad value, a missing font or scheme, a file that another line writes too)
writes nothing, and the message names its line number. Then the lines are made in turn,
each line's output going to standard output as soon as it is made; should a line still fail
there (a file that cannot be written), what the lines before it printed stays printed and no
file is replaced. Files are replaced only once every line's output is made.

Exit status: 0 on success, 2 on bad input (with a one-line message on standard error).
)";
}

} // namespace tintlace
