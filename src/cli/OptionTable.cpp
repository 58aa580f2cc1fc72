#include "cli/OptionTable.h"

#include "cli/BatchOptions.h"
#include "design/MarkupFormats.h"
#include "engine/StopList.h"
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

int parseChoice(const std::string& option, const std::string& value,
                const std::vector<OptionChoice>& choices) {
    for (const OptionChoice& choice : choices)
        if (value == choice.name)
            return choice.value;
    std::vector<std::string> names;
    for (const OptionChoice& choice : choices)
        names.emplace_back(choice.name);
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : "|") + name;
    throw BatchUsageError(option + " takes one of " + list + ", not '" + value + "'");
}

std::string parseUtf8(const std::string& option, const std::string& value) {
    if (!isValidUtf8(value))
        throw BatchUsageError(option + " is not valid UTF-8");
    return value;
}

std::string parseText(const std::string& option, const std::string& value) {
    std::string text = blankedBreaks(parseUtf8(option, value));
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        pos += utf8SequenceAt(text, pos, c);
        if (isRefusedCharacter(c)) {
            char code[12];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
            throw BatchUsageError(
                option + (control ? " holds the control character " : " holds the noncharacter ") +
                code + "; only tabs and line breaks are taken (as blanks)");
        }
    }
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

// --- The rows ---

const std::vector<OptionChoice> EncodingChoices = {{"utf-8", 0}, {"cp932", 1}};

template <typename T> T as(const OptionValue& value) {
    return std::get<T>(value);
}

std::string choiceName(const std::vector<OptionChoice>& choices, int value) {
    for (const OptionChoice& choice : choices)
        if (choice.value == value)
            return choice.name;
    return "";
}

// The kind of argument that a field's option takes.
ArgumentKind argumentKindOf(FieldKind kind) {
    switch (kind) {
    case FieldKind::Flag:
        return ArgumentKind::Flag;
    case FieldKind::Whole:
        return ArgumentKind::Whole;
    case FieldKind::Choice:
        return ArgumentKind::Choice;
    case FieldKind::Colour:
        return ArgumentKind::Colour;
    case FieldKind::Text:
        return ArgumentKind::Text;
    case FieldKind::Font:
        return ArgumentKind::Name;
    case FieldKind::Stops:
        return ArgumentKind::Stops;
    }
    return ArgumentKind::Flag;
}

// A row of `field` that sets it to a fixed value: a flag turned on or off, an automatic mode.
CommandOption fixedRow(const DesignField& field, std::string name, FieldValue value) {
    CommandOption row;
    row.name = std::move(name);
    row.field = &field;
    row.animationOnly = field.animationOnly;
    row.toDesign = [&field, value](Design& d, const OptionValue&, const FontEntryFinder&) {
        d = withField(std::move(d), field, value);
    };
    return row;
}

// The first row of a field carries its help; the further ones are listed on its line.
void addFieldRows(const DesignField& field, std::vector<CommandOption>& rows) {
    std::vector<CommandOption> fieldRows;
    if (field.kind == FieldKind::Flag) {
        if (!field.option.empty())
            fieldRows.push_back(fixedRow(field, field.option, true));
        if (!field.offOption.empty()) {
            fieldRows.push_back(fixedRow(field, field.offOption, false));
            // Turning the animation off is what an output that cannot move makes anyway.
            fieldRows.back().animationOnly = false;
        }
    } else if (field.choicesAsFlags) {
        for (std::size_t i = 1; i < field.choices.size(); ++i) {
            fieldRows.push_back(fixedRow(field, field.choices[i].name, field.choices[i].value));
            fieldRows.back().group = OptionGroup::AutoMode;
        }
    } else {
        CommandOption row;
        row.name = field.option;
        row.field = &field;
        row.kind = argumentKindOf(field.kind);
        row.low = field.low;
        row.high = field.high;
        row.choices = field.choices;
        row.animationOnly = field.animationOnly;
        if (field.kind == FieldKind::Font)
            row.toDesign = [](Design& d, const OptionValue& v,
                              const FontEntryFinder& findFontEntry) {
                const std::string& name = as<std::string>(v);
                std::optional<std::string> entry = findFontEntry(name);
                if (!entry)
                    throw BatchUsageError("the font list holds no font '" + name + "'");
                d.fontEntry = *entry;
            };
        else
            row.toDesign = [&field](Design& d, const OptionValue& v, const FontEntryFinder&) {
                d = withField(std::move(d), field, v);
            };
        fieldRows.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < fieldRows.size(); ++i) {
        CommandOption& row = fieldRows[i];
        if (i == 0) {
            row.helpArgument = field.helpArgument;
            row.help = field.help;
            row.join = field.join;
            row.helpColumn = field.helpColumn;
            row.defaultText = [&field](const Design& d) {
                return fieldValueText(field, field.get(d));
            };
        } else {
            row.join = HelpJoin::AfterBar;
        }
        rows.push_back(std::move(row));
    }
}

// An option that chooses the output.
CommandOption output(std::string name, ArgumentKind kind, std::string helpArgument,
                     std::string help, std::function<void(BatchRequest&, const OptionValue&)> set) {
    CommandOption row;
    row.name = std::move(name);
    row.kind = kind;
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

    CommandOption scheme;
    scheme.name = "scheme";
    scheme.kind = ArgumentKind::Path;
    scheme.helpArgument = "NAME|PATH";
    scheme.help = "load a colour scheme first (a NAME from the scheme folder, or a\n"
                  "PATH when the argument contains \"/\"); the options below then apply";
    scheme.toRequest = [](BatchRequest& r, const OptionValue& v) { r.scheme = as<std::string>(v); };
    rows.push_back(scheme);

    CommandOption encoding;
    encoding.name = "encoding";
    encoding.kind = ArgumentKind::Choice;
    encoding.choices = EncodingChoices;
    encoding.help = "bytes of the printed markup (default {}); cp932 fails for a\n"
                    "text beyond code page 932 and for the animated web document";
    encoding.defaultText = [](const Design&) {
        return choiceName(EncodingChoices, BatchRequest{}.cp932Output ? 1 : 0);
    };
    encoding.toRequest = [](BatchRequest& r, const OptionValue& v) {
        r.cp932Output = as<int>(v) == 1;
    };

    // The printed markup's encoding is listed with the options of the markup.
    const std::span<const DesignField> fields = designFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        addFieldRows(fields[i], rows);
        if (fields[i].group == FieldGroup::Markup &&
            (i + 1 == fields.size() || fields[i + 1].group != FieldGroup::Markup))
            rows.push_back(encoding);
    }
    return rows;
}

// --- --help ---

// The left column and the description, the description starting at `column` when at least
// `minGap` blanks are left before it, else at `wideColumn`, else on the next line; its further
// lines indented to `column`.
std::string helpEntry(const std::string& left, const std::string& description, int column,
                      std::size_t minGap, int wideColumn) {
    std::string text = left;
    const auto pad = [&](std::size_t to) { text += std::string(to - text.size(), ' '); };
    if (left.size() + minGap <= static_cast<std::size_t>(column))
        pad(static_cast<std::size_t>(column));
    else if (wideColumn > 0)
        pad(static_cast<std::size_t>(wideColumn));
    else
        text += "\n" + std::string(static_cast<std::size_t>(column), ' ');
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
    static const std::vector<CommandOption> rows = makeRows();
    return rows;
}

const CommandOption* findCommandOption(const std::string& dashedName) {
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
    case ArgumentKind::Stops:
        try {
            return parseStopList(parseUtf8(option, argument));
        } catch (const StopListError& error) {
            throw BatchUsageError(option + ": " + error.what());
        }
    case ArgumentKind::Choice:
        return parseChoice(option, argument, row.choices);
    }
    return argument;
}

std::string batchHelpText() {
    std::string usage = "Usage:\n  tintlace                      opens the window\n";
    std::string options;
    std::string left;
    const CommandOption* lineRow = nullptr;
    const auto endLine = [&] {
        if (lineRow)
            options += helpEntry("  " + left, withDefault(*lineRow), 26, 2, lineRow->helpColumn);
    };
    for (const CommandOption& row : commandOptions()) {
        if (row.group == OptionGroup::Output) {
            usage += helpEntry("  tintlace " + usageOf(row), row.help, 32, 1, 0);
            continue;
        }
        if (row.join != HelpJoin::OwnLine) {
            left += (row.join == HelpJoin::AfterComma ? ", " : " | ") + usageOf(row);
            continue;
        }
        endLine();
        left = usageOf(row);
        lineRow = &row;
    }
    endLine();
    return usage +
           "A picture FILE of - goes to standard output; /dev/stdout, /dev/stderr, /dev/fd/N and\n"
           "/proc/self/fd/N are written through to their descriptors, never replaced by a file.\n"
           "Printed markup ends with a line break: the HTML formats with their CRLF, ANSI and the\n"
           "contrast report with their line feed, BBCode and MiniMessage with a line feed that "
           "the\n"
           "window's copy and an \"out\" file leave out; --animate prints a line per frame.\n"
           "When SOURCE_DATE_EPOCH is set (seconds since 1970), a PNG records that time instead "
           "of\n"
           "the time of writing, so that one design always gives the same file.\n" +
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
goes to standard output, line after line. A file holds at most 1000000 lines (blank ones
count too) of at most 1 MiB each. Every line is checked before anything is written: a bad
one (bad JSON, an unknown key, a bad value, a missing font or scheme, a file that another
line writes too) writes nothing, and the message names its line number. Then the lines are made in turn,
each line's output going to standard output as soon as it is made; should a line still fail
there (a file that cannot be written), what the lines before it printed stays printed and no
file is replaced. Files are replaced only once every line's output is made.

Exit status: 0 on success; 1 when the system fails (a full disk, a quota, no permission, an
I/O error, a standard output that cannot be written), 2 on bad input (an option, a line, a
scheme, a name that leads to no file); either with a one-line message on standard error.
)";
}

} // namespace tintlace
