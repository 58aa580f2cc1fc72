#pragma once
// The command line of batch mode: which output to make, and the design to make it from.
//
//   arguments -> parseBatchArguments -> BatchRequest -> withSettings(base, request) -> Design
//
// The options are the rows of the option table (cli/OptionTable.h).
#include "cli/OptionTable.h"
#include "design/Design.h"
#include "design/MarkupFormats.h"

#include <optional>
#include <string>
#include <vector>

namespace tintlace {

// The file name that stands for standard output (and, for --batch, standard input).
inline constexpr const char* StandardOutputName = "-";

// Lines: the runs of a batch file (--batch), each line a request of its own.
enum class BatchOutput { Markup, Picture, Help, Lines };

// An option that changes the design, as it was given: its row and its checked argument.
struct DesignSetting {
    const CommandOption* option;
    OptionValue value;
};

struct BatchRequest {
    BatchOutput output = BatchOutput::Help;
    MarkupFormat markupFormat = MarkupFormat::Html;   // for Markup
    PictureFormat pictureFormat = PictureFormat::Png; // for Picture
    std::string outputFile;              // UTF-8 path, for Picture; "-" is standard output
    std::string batchFile;               // UTF-8 path or "-" (standard input), for Lines
    std::optional<std::string> scheme;   // UTF-8 name or path
    bool cp932Output = false;            // the printed markup in code page 932 rather than UTF-8
    std::vector<DesignSetting> settings; // in the order given; applied by withSettings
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
    // For an option that takes a value of `kind`: the value, or nullopt when the option is
    // left out. Throws BatchUsageError when it has none.
    virtual std::optional<std::string> value(const std::string& option, ArgumentKind kind) = 0;
};

// True when the arguments ask for batch mode (any argument at all).
bool isBatchArguments(const std::vector<std::string>& args);
// Parses the arguments after the program name. Throws BatchUsageError.
BatchRequest parseBatchArguments(const std::vector<std::string>& args);
// Parses the options `reader` gives, as parseBatchArguments parses a command line.
BatchRequest parseBatchOptions(OptionReader& reader);

// `base` with the request's settings applied in the order given, on the tab of its output.
// Throws BatchUsageError for a font the list does not hold.
Design withSettings(Design base, const BatchRequest& request, const FontEntryFinder& findFontEntry);

} // namespace tintlace
