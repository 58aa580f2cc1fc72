#pragma once
// Every field of a design that a user sets, declared once, in the order --help lists them: its
// kind with its range or names, the command-line options that set it (which are also its batch
// keys), its line of --help, and its key in the settings file's design section.
//
//   designFields() -> option rows and --help (cli/OptionTable), batch keys, the settings file
//   (store/Settings), the ranges and names the window offers
//
// A new field of a design is one member of Design and one entry here.
#include "design/Design.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tintlace {

enum class FieldKind {
    Flag,   // on or off
    Whole,  // a whole number from `low` to `high`
    Choice, // one of `choices` by name
    Colour, // 0xBBGGRR, written as six hexadecimal digits red first
    Text,   // the text to colour, as fittedText holds it
    Font,   // an entry of the font list, marks included
    Stops,  // the gradient's stops, written as a stop list (engine/StopList.h)
};

// A value of a field: a flag, a text (Text, Font), a whole number or a choice's value, a colour,
// the stops.
using FieldValue = std::variant<bool, std::string, int, Color, std::vector<GradientStop>>;

struct FieldChoice {
    const char* name;
    int value; // the enumerator
};

// How --help lists a field's option: on a line of its own, or after the one before it.
enum class HelpJoin { OwnLine, AfterComma, AfterBar };

// The parts of the design --help groups the options by; the command line's own options (the
// output's encoding) join the group they belong to.
enum class FieldGroup { Text, Colours, Markup, Picture, Animation };

struct DesignField {
    FieldKind kind = FieldKind::Flag;
    FieldGroup group = FieldGroup::Text;
    int low = 0, high = 0; // Whole
    // Choice, in the order --help lists them; with `choicesAsFlags` the first is the value of a
    // first start, which no option names.
    std::vector<FieldChoice> choices;

    // The option that sets the field. For a flag, `option` turns it on and `offOption` off
    // (either may be empty). A choice with `choicesAsFlags` has an option for each choice but
    // the first ("--rainbow"), of which only one may be given.
    std::string option;
    std::string offOption;
    bool choicesAsFlags = false;
    // Only for an animation: refused beside an output that cannot move, and a value given while
    // the animation is off is a mistake.
    bool animationOnly = false;

    // --help: what follows the option in the left column (empty: the range or the names), the
    // description ("{}" stands for the first start's value, "\n" starts a further line), the
    // column the description starts at when the left column is too wide (0: the next line),
    // and the words for a flag that is off and on.
    std::string helpArgument;
    std::string help;
    HelpJoin join = HelpJoin::OwnLine;
    int helpColumn = 0;
    const char* offWord = "off";
    const char* onWord = "on";

    // The key in the settings file's design section; empty for the fields the settings file
    // keeps with the window's options. With `iniNeeded`, the key is written only for a design
    // that needs it (or a file that has it already), so that files of the designs the keys
    // before it describe stay as they were.
    const char* iniKey = "";
    bool (*iniNeeded)(const Design&) = nullptr;

    // The field's value in a design, and the design with a new value (clamped to its range,
    // a text fitted as the design holds it).
    FieldValue (*get)(const Design&) = nullptr;
    void (*set)(Design&, const FieldValue&) = nullptr;
};

// Every field, in the order --help lists them.
std::span<const DesignField> designFields();

// The field that `option` sets (any of its options, without dashes), or nullptr.
const DesignField* findDesignField(std::string_view option);

// The name of a choice's value, or "" for a value the field does not list.
const char* choiceName(const DesignField& field, int value);
// The value of the choice `name`, or -1 when the field lists none.
int choiceValue(const DesignField& field, std::string_view name);

// How --help writes a field's value in a first start ("{}" of its help).
std::string fieldValueText(const DesignField& field, const FieldValue& value);

// The design with the field set to `value`: a whole number clamped to the field's range, a
// colour to its 24 bits, a text fitted as the design holds it.
Design withField(Design design, const DesignField& field, const FieldValue& value);

// The fields of the animation, for the window's ranges.
const DesignField& framesField();
const DesignField& frameMsField();

} // namespace tintlace
