#include "cli/BatchOptions.h"

#include "platform/TextUnits.h"
#include "platform/Utf8.h"

#include <charconv>
#include <functional>
#include <map>

namespace tintlace {

namespace {

int parseInt(const std::string& option, const std::string& value, int low, int high) {
    int number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < low || number > high)
        throw BatchUsageError(option + " takes a whole number from " + std::to_string(low) +
                              " to " + std::to_string(high) + ", not '" + value + "'");
    return number;
}

Color parseColor(const std::string& option, const std::string& value) {
    unsigned rgb = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), rgb, 16);
    if (value.size() != 6 || error != std::errc() || end != value.data() + value.size())
        throw BatchUsageError(option + " takes a colour as six hexadecimal digits RRGGBB, not '" +
                              value + "'");
    return makeColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

template <typename T>
T parseChoice(const std::string& option, const std::string& value,
              const std::map<std::string, T>& choices) {
    auto found = choices.find(value);
    if (found == choices.end()) {
        std::string names;
        for (const auto& [name, kind] : choices)
            names += (names.empty() ? "" : "|") + name;
        throw BatchUsageError(option + " takes one of " + names + ", not '" + value + "'");
    }
    return found->second;
}

std::string parseText(const std::string& option, const std::string& value) {
    if (!isValidUtf8(value))
        throw BatchUsageError(option + " is not valid UTF-8");
    return value;
}

// The words of a command line: a value is the word after its option.
class ArgumentReader : public OptionReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& args) : m_args(args) {}

    std::optional<std::string> nextOption() override {
        if (m_next >= m_args.size())
            return std::nullopt;
        return m_args[m_next++];
    }
    bool flagSet(const std::string&) override { return true; }
    std::optional<std::string> value(const std::string& option) override {
        if (m_next >= m_args.size())
            throw BatchUsageError(option + " needs a value");
        return m_args[m_next++];
    }

private:
    const std::vector<std::string>& m_args;
    std::size_t m_next = 0;
};

} // namespace

bool isBatchArguments(const std::vector<std::string>& args) {
    return !args.empty();
}

BatchRequest parseBatchArguments(const std::vector<std::string>& args) {
    ArgumentReader reader(args);
    return parseBatchOptions(reader);
}

BatchRequest parseBatchOptions(OptionReader& reader) {
    BatchRequest request;
    bool outputChosen = false;
    std::string chosenOption;
    auto chooseOutput = [&](BatchOutput output, const std::string& option) {
        if (outputChosen && chosenOption != option)
            throw BatchUsageError(option + " cannot be combined with another output option");
        request.output = output;
        chosenOption = option;
        outputChosen = true;
    };
    auto chooseAuto = [&](AutoStopMode mode) {
        if (request.autoMode != AutoStopMode::None && request.autoMode != mode)
            throw BatchUsageError(
                "only one of --auto-center, --rainbow, --right-follows-left may be given");
        request.autoMode = mode;
    };

    using Flag = std::function<void()>;
    using Valued = std::function<void(const std::string& option, const std::string& value)>;
    std::map<std::string, Flag> flags = {
        {"--help", [&] { chooseOutput(BatchOutput::Help, "--help"); }},
        {"--bold", [&] { request.bold = true; }},
        {"--italic", [&] { request.italic = true; }},
        {"--auto-center", [&] { chooseAuto(AutoStopMode::AutoCenter); }},
        {"--rainbow", [&] { chooseAuto(AutoStopMode::Rainbow); }},
        {"--right-follows-left", [&] { chooseAuto(AutoStopMode::RightFollowsLeft); }},
        {"--line-per-char", [&] { request.linePerChar = true; }},
        {"--no-final-br", [&] { request.noFinalBreak = true; }},
        {"--upper-case-tags", [&] { request.upperCaseTags = true; }},
        {"--comment", [&] { request.comment = true; }},
        {"--no-quotes", [&] { request.noQuotes = true; }},
        {"--pt", [&] { request.points = true; }},
        {"--shadow", [&] { request.shadow = true; }},
        {"--no-shadow", [&] { request.shadow = false; }},
        {"--edge", [&] { request.edge = true; }},
        {"--transparent", [&] { request.transparent = true; }},
        {"--no-edge", [&] { request.edge = false; }},
    };
    const std::map<std::string, Valued> valued = {
        {"--png",
         [&](auto& o, auto& v) {
             chooseOutput(BatchOutput::Picture, o);
             request.pictureFormat = PictureFormat::Png;
             request.outputFile = v;
         }},
        {"--bmp",
         [&](auto& o, auto& v) {
             chooseOutput(BatchOutput::Picture, o);
             request.pictureFormat = PictureFormat::Bmp;
             request.outputFile = v;
         }},
        {"--svg",
         [&](auto& o, auto& v) {
             chooseOutput(BatchOutput::Picture, o);
             request.pictureFormat = PictureFormat::Svg;
             request.outputFile = v;
         }},
        {"--scale", [&](auto& o, auto& v) { request.scale = parseInt(o, v, 1, 3); }},
        {"--batch",
         [&](auto& o, auto& v) {
             chooseOutput(BatchOutput::Lines, o);
             request.batchFile = v;
         }},
        {"--scheme", [&](auto&, auto& v) { request.scheme = v; }},
        {"--text",
         [&](auto& o, auto& v) {
             std::string text = parseText(o, v);
             const int units = textUnits(text);
             if (units > MaxTextUnits)
                 throw BatchUsageError(
                     "--text is " + std::to_string(units) +
                     (fitsCodePage(text)
                          ? " bytes long in code page 932"
                          : " half-width units long (2 for each character beyond code page 932)") +
                     "; at most 255 are allowed");
             request.text = text;
         }},
        {"--font", [&](auto& o, auto& v) { request.font = parseText(o, v); }},
        {"--size", [&](auto& o, auto& v) { request.size = parseInt(o, v, 1, 7); }},
        {"--amount", [&](auto& o, auto& v) { request.amount = parseInt(o, v, 1, 6); }},
        {"--pattern",
         [&](auto& o, auto& v) {
             request.pattern = parseChoice<PatternKind>(o, v,
                                                        {{"gradation", PatternKind::Gradation},
                                                         {"impact", PatternKind::Impact},
                                                         {"neon3", PatternKind::ThreeColorNeon},
                                                         {"neon2", PatternKind::TwoColorNeon}});
         }},
        {"--style",
         [&](auto& o, auto& v) {
             request.style = parseChoice<StyleKind>(o, v,
                                                    {{"none", StyleKind::NoStyle},
                                                     {"impact", StyleKind::Impact},
                                                     {"small", StyleKind::Small},
                                                     {"big", StyleKind::Big},
                                                     {"wide", StyleKind::Wide},
                                                     {"top", StyleKind::Top}});
         }},
        {"--left", [&](auto& o, auto& v) { request.left = parseColor(o, v); }},
        {"--center", [&](auto& o, auto& v) { request.center = parseColor(o, v); }},
        {"--right", [&](auto& o, auto& v) { request.right = parseColor(o, v); }},
        {"--background", [&](auto& o, auto& v) { request.background = parseColor(o, v); }},
        {"--shadow-color", [&](auto& o, auto& v) { request.shadowColor = parseColor(o, v); }},
        {"--light-edge-color",
         [&](auto& o, auto& v) { request.lightEdgeColor = parseColor(o, v); }},
        {"--dark-edge-color", [&](auto& o, auto& v) { request.darkEdgeColor = parseColor(o, v); }},
        {"--interpolate",
         [&](auto& o, auto& v) {
             request.interpolation = parseChoice<ColorSpace>(o, v,
                                                             {{"srgb", ColorSpace::Srgb},
                                                              {"oklab", ColorSpace::Oklab},
                                                              {"oklch", ColorSpace::Oklch}});
         }},
        {"--encoding",
         [&](auto& o, auto& v) {
             request.cp932Output = parseChoice<bool>(o, v, {{"utf-8", false}, {"cp932", true}});
         }},
    };

    for (const MarkupFormatInfo& format : markupFormats()) {
        const std::string option = std::string("--") + format.option;
        flags[option] = [&, option, id = format.format] {
            chooseOutput(BatchOutput::Markup, option);
            request.markupFormat = id;
        };
    }

    std::optional<std::string> besideBatch; // an option that belongs in a batch file's lines
    while (const std::optional<std::string> option = reader.nextOption()) {
        if (auto flag = flags.find(*option); flag != flags.end()) {
            if (reader.flagSet(*option))
                flag->second();
        } else if (auto withValue = valued.find(*option); withValue != valued.end()) {
            if (const std::optional<std::string> value = reader.value(*option))
                withValue->second(*option, *value);
        } else {
            throw BatchUsageError("unknown option '" + *option + "' (see tintlace --help)");
        }
        if (*option != "--batch" && *option != "--scheme")
            besideBatch = *option;
    }
    if (!outputChosen)
        throw BatchUsageError("choose an output: --html, --css, --web, --png FILE, --svg FILE, ... "
                              "(see tintlace --help)");
    if (request.output == BatchOutput::Lines && besideBatch)
        throw BatchUsageError(*besideBatch + " belongs in the lines of the batch file: beside "
                                             "--batch only --scheme is taken");
    return request;
}

std::string batchHelpText() {
    std::string markupLines;
    for (const MarkupFormatInfo& format : markupFormats()) {
        std::string usage = std::string("  tintlace --") + format.option + " [options]";
        // Descriptions start in column 32, on a line of their own after a long usage.
        usage = usage.size() < 32 ? usage + std::string(32 - usage.size(), ' ')
                                  : usage + "\n" + std::string(32, ' ');
        markupLines += usage + "prints " + format.description + "\n";
    }
    return R"(Usage:
  tintlace                      opens the window
)" + markupLines +
           R"(  tintlace --png FILE [options] writes the picture of the graphic tab as PNG
  tintlace --bmp FILE [options] writes the picture of the graphic tab as 24-bit BMP
  tintlace --svg FILE [options] writes the picture of the graphic tab as SVG with real text
  tintlace --batch FILE|- [--scheme NAME|PATH]
                                makes in one run what each line of a batch file asks
                                for (- reads standard input); see "Batch files" below
  tintlace --help               shows this text

Options (defaults are the window's state at a very first start; no settings file is used):
  --scheme NAME|PATH      load a colour scheme first (a NAME from the scheme folder, or a
                          PATH when the argument contains "/"); the options below then apply
  --text TEXT             the text (default ")" +
           std::string(defaults::Text) + R"("), at most
                          255 half-width units: a character of code page 932 counts its bytes
                          there (1 or 2), any other character 2
  --font NAME             a font of the font list (default "（種類を指定しない）", no font)
  --size 1..7             base size (default 6)
  --bold, --italic        bold, italic (default off)
  --pattern gradation|impact|neon3|neon2     colouring pattern (default gradation)
  --style none|impact|small|big|wide|top     size style (default none)
  --amount 1..6           style amount (default 5)
  --left RRGGBB           Left colour, red first as in HTML (default FFFF00)
  --center RRGGBB         Center colour (default 00FFFF)
  --right RRGGBB          Right colour (default FF00FF)
  --background RRGGBB     background colour of the picture and of the contrast report
                          (default 000000)
  --interpolate srgb|oklab|oklch
                          colour space the gradation mixes in (default srgb)
  --auto-center | --rainbow | --right-follows-left
                          one automatic colour-stop mode (default none)
  --line-per-char         line break after every character (default off)
  --no-final-br           no line-break tag at the end (default: the tag is written)
  --upper-case-tags       tags in upper case (default lower case)
  --comment               an HTML comment with the text first (default off)
  --no-quotes             HTML attribute values without quotation marks (default off)
  --pt                    style-sheet sizes in pt (default px)
  --encoding utf-8|cp932  bytes of the printed markup (default utf-8); cp932 fails for a
                          text beyond code page 932
  --shadow | --no-shadow  drop shadow of the picture (default on)
  --edge | --no-edge      two-tone edge of the picture (default on)
  --shadow-color RRGGBB   (default 808080)
  --light-edge-color RRGGBB  (default FFFFFF)
  --dark-edge-color RRGGBB   (default 606060)
  --transparent           PNG and SVG pictures without a background (BMP keeps it)
  --scale 1|2|3           the picture drawn at that scale (default 1)

Batch files: every line that is not blank is one JSON object whose keys are the options
above without their dashes; true gives a flag, false leaves the key out (so "shadow": false
keeps the default, "no-shadow": true turns the shadow off), and a string or number is the
value. For example:
  {"png": "a.png", "text": "Hi", "left": "FF0000"}
  {"html": true, "text": "x", "bold": true, "out": "a.html"}
  {"bmp": "b.bmp", "text": "y", "size": 5, "no-shadow": true}
Each line starts from the defaults, or from the --scheme given beside --batch (a "scheme"
key of its own replaces it), and makes what the same options make in a run of their own.
"out" names the file that a line's markup is written to; without it the markup goes to
standard output, line after line. Every line is checked before anything is written: a bad
one (bad JSON, an unknown key, a bad value, a missing font or scheme, a file that another
line writes too) writes nothing, and the message names its line number. Files are replaced
only once every line's output is made.

Exit status: 0 on success, 2 on bad input (with a one-line message on standard error).
)";
}

Design designFor(const BatchRequest& r, Design d, const FontEntryFinder& findFontEntry) {
    switch (r.output) {
    case BatchOutput::Markup:
        d.tab = markupFormatInfo(r.markupFormat).tab;
        break;
    case BatchOutput::Picture:
        d.tab = OutputTab::Graphic;
        break;
    case BatchOutput::Help:
    case BatchOutput::Lines:
        break;
    }
    if (r.text)
        d.text = fittedText(*r.text);
    if (r.font) {
        std::optional<std::string> entry = findFontEntry(*r.font);
        if (!entry)
            throw BatchUsageError("the font list holds no font '" + *r.font + "'");
        d.fontEntry = *entry;
    }
    if (r.size)
        d.size = *r.size;
    d.bold = d.bold || r.bold;
    d.italic = d.italic || r.italic;
    if (r.pattern)
        d.pattern = *r.pattern;
    if (r.style)
        d.style = *r.style;
    if (r.amount)
        d.amount = *r.amount;
    if (r.left)
        setStopColor(d.channels, Stop::Left, *r.left);
    if (r.center)
        setStopColor(d.channels, Stop::Center, *r.center);
    if (r.right)
        setStopColor(d.channels, Stop::Right, *r.right);
    if (r.background)
        d.picture.background = *r.background;
    if (r.interpolation)
        d.interpolation = *r.interpolation;
    if (r.autoMode != AutoStopMode::None)
        d.autoMode = r.autoMode;
    if (r.linePerChar)
        d.markup.linePerChar = true;
    if (r.noFinalBreak)
        d.markup.finalBreak = false;
    if (r.upperCaseTags)
        d.markup.lowerCaseTags = false;
    if (r.comment)
        d.markup.comment = true;
    if (r.noQuotes)
        d.markup.noQuotes = true;
    if (r.points)
        d.markup.usePoints = true;
    if (r.shadow)
        d.picture.shadow = *r.shadow;
    if (r.edge)
        d.picture.edge = *r.edge;
    if (r.shadowColor)
        d.picture.shadowColor = *r.shadowColor;
    if (r.lightEdgeColor)
        d.picture.lightEdgeColor = *r.lightEdgeColor;
    if (r.darkEdgeColor)
        d.picture.darkEdgeColor = *r.darkEdgeColor;
    if (r.output == BatchOutput::Picture)
        d.picture.format = r.pictureFormat;
    if (r.transparent)
        d.picture.transparent = true;
    if (r.scale)
        d.picture.scale = *r.scale;
    return d;
}

} // namespace tintlace
