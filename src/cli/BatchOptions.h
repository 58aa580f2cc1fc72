#pragma once
// The command line of batch mode: which output to make, and the design to make it from.
//
//   arguments -> parseBatchArguments -> BatchRequest -> designFor(request, base) -> Design
#include "design/Design.h"
#include "design/MarkupFormats.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tintlace {

// Lines: the runs of a batch file (--batch), each line a request of its own.
enum class BatchOutput { Markup, Picture, Help, Lines };

// Every field left empty keeps the design it is applied to (the defaults, or a scheme).
struct BatchRequest {
    BatchOutput output = BatchOutput::Help;
    MarkupFormat markupFormat = MarkupFormat::Html;   // for Markup
    PictureFormat pictureFormat = PictureFormat::Png; // for Picture
    std::string outputFile;                           // UTF-8 path, for Picture
    std::string batchFile;             // UTF-8 path or "-" (standard input), for Lines
    std::optional<std::string> scheme; // UTF-8 name or path
    std::optional<std::string> text;   // UTF-8, at most 255 half-width units
    std::optional<std::string> font;   // UTF-8, a bare name or a list entry
    std::optional<int> size;           // 1..7
    bool bold = false;
    bool italic = false;
    std::optional<PatternKind> pattern;
    std::optional<StyleKind> style;
    std::optional<int> amount; // 1..6
    std::optional<Color> left, center, right, background;
    AutoStopMode autoMode = AutoStopMode::None;
    std::optional<ColorSpace> interpolation;
    bool linePerChar = false;
    bool noFinalBreak = false;
    bool upperCaseTags = false;
    bool comment = false;
    bool noQuotes = false;
    bool points = false;
    bool cp932Output = false;
    std::optional<bool> shadow, edge;
    bool transparent = false;
    std::optional<int> scale; // 1..3
    std::optional<Color> shadowColor, lightEdgeColor, darkEdgeColor;
};

// A command line that batch mode refuses; the message is one line for standard error.
class BatchUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The options of one request in the order given: the words of a command line, or the keys
// of one line of a batch file. The parser asks for a value or a flag as each option needs.
class OptionReader {
public:
    virtual ~OptionReader() = default;
    // The next option as the command line spells it ("--text"); nullopt after the last.
    virtual std::optional<std::string> nextOption() = 0;
    // For an option that stands alone: whether it is set. Throws BatchUsageError when the
    // option was given a value instead.
    virtual bool flagSet(const std::string& option) = 0;
    // For an option that takes a value: the value, or nullopt when the option is left out.
    // Throws BatchUsageError when it has none.
    virtual std::optional<std::string> value(const std::string& option) = 0;
};

// True when the arguments ask for batch mode (any argument at all).
bool isBatchArguments(const std::vector<std::string>& args);
// Parses the arguments after the program name. Throws BatchUsageError.
BatchRequest parseBatchArguments(const std::vector<std::string>& args);
// Parses the options `reader` gives, as parseBatchArguments parses a command line.
BatchRequest parseBatchOptions(OptionReader& reader);
// The text of --help: every option with its default.
std::string batchHelpText();

// The font list entry of a bare font name, or nullopt when the list holds none.
using FontEntryFinder = std::function<std::optional<std::string>(const std::string& bareName)>;

// The request's settings laid over `base`, on the tab of its output. Throws BatchUsageError
// for a font the list does not hold.
Design designFor(const BatchRequest& request, Design base, const FontEntryFinder& findFontEntry);

} // namespace tintlace
