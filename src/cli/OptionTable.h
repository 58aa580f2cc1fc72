#pragma once
// The options of the command line, one row each. The rows drive the parser, the text of
// --help (its defaults read from Design{}) and the keys of batch lines. The rows that change the
// design come from the table of its fields (design/DesignFields.h); the rows here are those of
// the run itself: the outputs (the markup formats from their table), the scheme, the encoding.
#include "design/Design.h"
#include "design/DesignFields.h"

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tintlace {

// A command line that batch mode refuses; the message is one line for standard error.
class BatchUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The font list entry of a bare font name, or nullopt when the list holds none.
using FontEntryFinder = std::function<std::optional<std::string>(const std::string& bareName)>;

struct BatchRequest;

// What an option takes after it.
enum class ArgumentKind {
    Flag,   // nothing: the option is given or not
    Path,   // a file or scheme name, any bytes; "-" names standard input or output where it can
    Name,   // UTF-8 text
    Text,   // the text to colour: UTF-8, at most MaxTextUnits once its breaks are blanks
    Whole,  // a whole number from `low` to `high`
    Colour, // six hexadecimal digits, red first
    Stops,  // a stop list (engine/StopList.h)
    Choice, // one of `choices` by name
};

using OptionChoice = FieldChoice;

// A checked argument: true for a flag, text (Path, Name, Text), a whole number or a choice's
// value (Whole, Choice), a colour.
using OptionValue = FieldValue;

// Only one option of a group may be given (the same one again is allowed).
enum class OptionGroup { None, Output, AutoMode };

struct CommandOption {
    std::string name; // "size": --size on the command line, the key "size" in a batch line
    ArgumentKind kind = ArgumentKind::Flag;
    int low = 0, high = 0;             // Whole
    std::vector<OptionChoice> choices; // Choice, in the order --help lists them
    OptionGroup group = OptionGroup::None;
    const DesignField* field = nullptr; // the field of the design the option sets, if any
    // Only for an animation: refused beside an output that cannot move (--html, --bmp, ...),
    // and an option that sets the animation's values is refused when the animation is off.
    bool animationOnly = false;
    // --help: what follows the name in the left column ("1..7"; a choice lists its names), the
    // description ("{}" stands for the default, "\n" starts a further line), and where the
    // description starts when the left column is too wide for the usual one (0: the line
    // after).
    std::string helpArgument;
    std::string help;
    HelpJoin join = HelpJoin::OwnLine;
    int helpColumn = 0;
    std::function<std::string(const Design& firstStart)> defaultText; // fills "{}"
    // One of the two: how the option sets up the request, or how it changes the design.
    std::function<void(BatchRequest&, const OptionValue&)> toRequest;
    std::function<void(Design&, const OptionValue&, const FontEntryFinder&)> toDesign;
};

// Every option: the outputs first (the markup formats from their table), then the rest in the
// order --help lists them.
std::span<const CommandOption> commandOptions();
// The row of "--name", or nullptr.
const CommandOption* findCommandOption(const std::string& dashedName);

// The argument of `option` checked and converted. Throws BatchUsageError naming the option.
OptionValue checkedArgument(const CommandOption& option, const std::string& argument);

// The text of --help: every option, with the defaults of a very first start.
std::string batchHelpText();

} // namespace tintlace
