/*
 * Builds the single table of design fields, one row per setting. Each row carries how to read and
 * write its member of Design as a FieldValue, its command-line names, its range or choices, its
 * help text and its settings-file key. makeFields runs once, on the first call of designFields.
 * Every lookup then searches that fixed vector in order, and the first matching row wins, so
 * pointers and references to rows stay valid for the whole run. withField is how a value enters a
 * design through a row: it clamps whole numbers, masks colours and fits text, then calls the row's
 * set.
 */
#include "design/DesignFields.h"

#include "engine/StopList.h"
#include "markup/MarkupOptions.h"

#include <algorithm>
#include <type_traits>

namespace tintlace {

namespace {

// The member of a design that `path` names: a member of Design, or a member of one of its
// members (&Design::animation, &AnimationOptions::frames).
template <auto... path> auto& memberOf(auto& design) {
    // This is a left fold of .* over the pointers: memberOf<&Design::animation,
    // &AnimationOptions::frames>(d) is (d.*&Design::animation).*&AnimationOptions::frames, that is
    // d.animation.frames.
    return (design.*....*path);
}

// Reads and writes a member as a field value: flags as bool, whole numbers and choices as int,
// colours as Color, texts as std::string.
template <auto... path> DesignField member(DesignField field) {
    // An enum comes out as an int, so the variant needs no alternative for each enum type; the
    // ints match the choice values that named stores.
    field.get = [](const Design& d) -> FieldValue {
        const auto& value = memberOf<path...>(d);
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_enum_v<T>)
            return static_cast<int>(value);
        else
            return value;
    };
    // std::get throws std::bad_variant_access when v holds a different alternative, so a caller
    // must pass the type that get gives for this row. A choice's int is cast back to the enum
    // without a range check here.
    field.set = [](Design& d, const FieldValue& v) {
        auto& value = memberOf<path...>(d);
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(std::get<int>(v));
        else
            value = std::get<T>(v);
    };
    return field;
}

// Left, Center and Right read and write through stopIndex, so in a list of 5 stops Center is the
// third.
template <Stop stop> DesignField stopMember(DesignField field) {
    field.get = [](const Design& d) -> FieldValue { return stopColor(d.stops, stop); };
    field.set = [](Design& d, const FieldValue& v) {
        setStopColor(d.stops, stop, std::get<Color>(v));
    };
    return field;
}

// option sets the flag and offOption clears it. Either name may be empty; the final-break row, for
// example, has only its off form.
DesignField flag(FieldGroup group, std::string option, std::string offOption, std::string help) {
    DesignField field;
    field.kind = FieldKind::Flag;
    field.group = group;
    field.option = std::move(option);
    field.offOption = std::move(offOption);
    field.help = std::move(help);
    return field;
}

// The base of every row that takes an argument; the helpers below add the range, choices or help
// argument on top of it.
DesignField valued(FieldKind kind, FieldGroup group, std::string option, std::string help) {
    DesignField field;
    field.kind = kind;
    field.group = group;
    field.option = std::move(option);
    field.help = std::move(help);
    return field;
}

DesignField whole(FieldGroup group, std::string option, int low, int high, std::string help) {
    DesignField field = valued(FieldKind::Whole, group, std::move(option), std::move(help));
    field.low = low;
    field.high = high;
    // The help argument is written from the range, for example "1..7" for the size.
    field.helpArgument = std::to_string(low) + ".." + std::to_string(high);
    return field;
}

DesignField choice(FieldGroup group, std::string option, std::vector<FieldChoice> choices,
                   std::string help) {
    DesignField field = valued(FieldKind::Choice, group, std::move(option), std::move(help));
    field.choices = std::move(choices);
    return field;
}

DesignField colour(FieldGroup group, std::string option, std::string help) {
    DesignField field = valued(FieldKind::Colour, group, std::move(option), std::move(help));
    field.helpArgument = "RRGGBB";
    return field;
}

// Only rows passed through withIni get a settings-file key; rows such as background and most
// markup flags get none here.
DesignField withIni(DesignField field, const char* key) {
    field.iniKey = key;
    return field;
}

// The words are what fieldValueText prints for a flag's default, off first and on second.
DesignField withWords(DesignField field, const char* offWord, const char* onWord) {
    field.offWord = offWord;
    field.onWord = onWord;
    return field;
}

DesignField joined(DesignField field, HelpJoin join) {
    field.join = join;
    return field;
}

// This is the column at which the help description starts when the left column is wider than
// usual.
DesignField atColumn(DesignField field, int column) {
    field.helpColumn = column;
    return field;
}

DesignField forAnimation(DesignField field) {
    field.animationOnly = true;
    return field;
}

// Stores the enumerator as an int, the same form in which member passes enums.
template <class Enum> FieldChoice named(const char* name, Enum value) {
    return {name, static_cast<int>(value)};
}

// Rows are pushed in the order --help lists them and in the order findDesignField searches them,
// so moving a row moves its help line too.
std::vector<DesignField> makeFields() {
    using G = FieldGroup;
    std::vector<DesignField> fields;
    const auto add = [&fields](DesignField field) { fields.push_back(std::move(field)); };

    DesignField text = valued(FieldKind::Text, G::Text, "text",
                              "the text (default {}), at most\n"
                              "255 half-width units: a character of code page 932 counts its "
                              "bytes\n"
                              "there (1 or 2), any other character 2; tabs and line breaks "
                              "become\n"
                              "blanks, other control characters are refused");
    text.helpArgument = "TEXT";
    // A Text row's value is fitted to MaxTextUnits by withField before it is stored.
    add(withIni(member<&Design::text>(text), "Text"));
    DesignField font =
        valued(FieldKind::Font, G::Text, "font", "a font of the font list (default {})");
    font.helpArgument = "NAME";
    add(withIni(member<&Design::fontEntry>(font), "Font"));
    add(withIni(member<&Design::size>(whole(G::Text, "size", 1, 7, "base size (default {})")),
                "Size"));
    add(withIni(member<&Design::bold>(flag(G::Text, "bold", "", "bold, italic (default {})")),
                "Bold"));
    // Italic has no help text of its own; AfterComma joins it to bold's line, which reads "bold,
    // italic".
    add(withIni(
        member<&Design::italic>(joined(flag(G::Text, "italic", "", ""), HelpJoin::AfterComma)),
        "Italic"));
    add(withIni(
        member<&Design::pattern>(atColumn(choice(G::Colours, "pattern",
                                                 {named("gradation", PatternKind::Gradation),
                                                  named("impact", PatternKind::Impact),
                                                  named("neon3", PatternKind::ThreeColorNeon),
                                                  named("neon2", PatternKind::TwoColorNeon)},
                                                 "colouring pattern (default {})"),
                                          45)),
        "Pattern"));
    add(withIni(member<&Design::style>(atColumn(
                    choice(G::Colours, "style",
                           {named("none", StyleKind::NoStyle), named("impact", StyleKind::Impact),
                            named("small", StyleKind::Small), named("big", StyleKind::Big),
                            named("wide", StyleKind::Wide), named("top", StyleKind::Top)},
                           "size style (default {})"),
                    45)),
                "Style"));
    add(withIni(
        member<&Design::amount>(whole(G::Colours, "amount", 1, 6, "style amount (default {})")),
        "Amount"));
    // The three colour rows reach the stops through stopMember rather than a member path, since
    // Left, Center and Right are positions in the stop list.
    add(withIni(stopMember<Stop::Left>(
                    colour(G::Colours, "left", "Left colour, red first as in HTML (default {})")),
                "Left"));
    add(withIni(
        stopMember<Stop::Center>(colour(G::Colours, "center", "Center colour (default {})")),
        "Center"));
    add(withIni(stopMember<Stop::Right>(colour(G::Colours, "right", "Right colour (default {})")),
                "Right"));
    DesignField stops = valued(FieldKind::Stops, G::Colours, "stops",
                               "the gradient's stops (default {}):\n"
                               "2 to 16 colours RRGGBB or RRGGBBAA (# optional), each with an\n"
                               "optional position in %, in order; stops without one are spread\n"
                               "evenly between their neighbours, two at one position make a hard\n"
                               "edge, as in CSS. PNG, SVG, --css, --web and --css-gradient show\n"
                               "the opacity, the other outputs mix it over the background colour.\n"
                               "--left, --center and --right are the first, middle and last stop\n"
                               "and cannot be combined with --stops");
    stops.helpArgument = "LIST";
    stops.helpColumn = 0;
    // iniNeeded is true only when the stops are not the plain three stops that the Left, Center
    // and Right keys already describe.
    stops.iniNeeded = [](const Design& d) { return !isPlainThreeStops(d.stops); };
    add(withIni(member<&Design::stops>(stops), "Stops"));
    add(member<&Design::picture, &PictureOptions::background>(
        colour(G::Colours, "background",
               "background colour of the picture and of the contrast report\n"
               "(default {})")));
    add(withIni(member<&Design::interpolation>(
                    choice(G::Colours, "interpolate",
                           {named("srgb", ColorSpace::Srgb), named("oklab", ColorSpace::Oklab),
                            named("oklch", ColorSpace::Oklch)},
                           "colour space the gradation mixes in (default {})")),
                "Interpolation"));
    DesignField autoMode =
        choice(G::Colours, "", // the settings file keeps a key for each mode
               {named("none", AutoStopMode::None), named("auto-center", AutoStopMode::AutoCenter),
                named("rainbow", AutoStopMode::Rainbow),
                named("right-follows-left", AutoStopMode::RightFollowsLeft)},
               "one automatic colour-stop mode (default {})");
    autoMode.choicesAsFlags = true;
    add(member<&Design::autoMode>(autoMode));

    add(member<&Design::markup, &MarkupFlags::linePerChar>(
        flag(G::Markup, "line-per-char", "", "line break after every character (default {})")));
    add(member<&Design::markup, &MarkupFlags::finalBreak>(
        withWords(flag(G::Markup, "", "no-final-br", "no line-break tag at the end (default: {})"),
                  "no tag", "the tag is written")));
    add(member<&Design::markup, &MarkupFlags::lowerCaseTags>(
        withWords(flag(G::Markup, "", "upper-case-tags", "tags in upper case (default {})"),
                  "upper case", "lower case")));
    add(member<&Design::markup, &MarkupFlags::comment>(
        flag(G::Markup, "comment", "", "an HTML comment with the text first (default {})")));
    add(member<&Design::markup, &MarkupFlags::noQuotes>(flag(
        G::Markup, "no-quotes", "", "HTML attribute values without quotation marks (default {})")));
    add(member<&Design::markup, &MarkupFlags::usePoints>(
        withWords(flag(G::Markup, "pt", "", "style-sheet sizes in pt (default {})"), "px", "pt")));
    add(withIni(member<&Design::markup, &MarkupFlags::gradientTag>(
                    flag(G::Markup, "gradient-tag", "",
                         "--minimessage writes one <gradient> tag through the stops of a\n"
                         "gradation (default {}): the shortest form, in which MiniMessage\n"
                         "mixes the colours itself, evenly and in sRGB")),
                "GradientTag"));
    DesignField maxLength =
        whole(G::Markup, "max-length", 0, 1000000,
              "the most units the chat formats may take (default {}, no limit;\n"
              "256 is the game's chat): neighbouring characters then share\n"
              "colours in runs as even as they can be, the most colours that\n"
              "fit; counted in UTF-16 units as the game counts them");
    maxLength.helpArgument = "N";
    add(withIni(member<&Design::markup, &MarkupFlags::maxLength>(maxLength), "MaxLength"));

    add(member<&Design::picture, &PictureOptions::shadow>(
        flag(G::Picture, "shadow", "no-shadow", "drop shadow of the picture (default {})")));
    add(member<&Design::picture, &PictureOptions::edge>(
        flag(G::Picture, "edge", "no-edge", "two-tone edge of the picture (default {})")));
    add(member<&Design::picture, &PictureOptions::shadowColor>(
        colour(G::Picture, "shadow-color", "(default {})")));
    add(member<&Design::picture, &PictureOptions::lightEdgeColor>(
        atColumn(colour(G::Picture, "light-edge-color", "(default {})"), 29)));
    add(member<&Design::picture, &PictureOptions::darkEdgeColor>(
        atColumn(colour(G::Picture, "dark-edge-color", "(default {})"), 29)));
    add(member<&Design::picture, &PictureOptions::transparent>(
        flag(G::Picture, "transparent", "",
             "PNG and SVG pictures without a background (BMP keeps it)")));
    DesignField scale =
        whole(G::Picture, "scale", 1, 3, "the picture drawn at that scale (default {})");
    // This replaces the "1..3" that whole wrote, so the help shows the three values one by one.
    scale.helpArgument = "1|2|3";
    add(member<&Design::picture, &PictureOptions::scale>(scale));
    add(member<&Design::picture, &PictureOptions::pngEffort>(
        choice(G::Picture, "png-effort",
               {named("fast", PngEffortKind::Fast), named("normal", PngEffortKind::Normal),
                named("smallest", PngEffortKind::Smallest)},
               "work for a smaller PNG, same pixels (default {})")));

    // forAnimation marks this row and the two after it as animationOnly.
    add(withIni(member<&Design::animation, &AnimationOptions::on>(forAnimation(
                    flag(G::Animation, "animate", "no-animate",
                         "the gradient moves along the text, a step a frame, in a loop\n"
                         "(default {}): --png writes an animated PNG whose first frame\n"
                         "is the still picture; --minimessage, --bbcode and --ansi print\n"
                         "a line per frame, the first the still markup; --web and\n"
                         "--css-gradient print a small HTML document whose style sheet\n"
                         "moves the colours, except under prefers-reduced-motion (put\n"
                         "its <style> in a page's head, its element in the body); the\n"
                         "other outputs cannot move and refuse --animate. A scheme\n"
                         "saved with its animation on moves what can move and leaves\n"
                         "the rest still; --no-animate makes the still"))),
                "Animate"));
    add(withIni(
        member<&Design::animation, &AnimationOptions::frames>(forAnimation(whole(
            G::Animation, "frames", 2, 120, "frames of one loop of the animation (default {})"))),
        "Frames"));
    add(withIni(member<&Design::animation, &AnimationOptions::frameMs>(forAnimation(
                    whole(G::Animation, "frame-ms", 20, 1000,
                          "milliseconds each frame shows (default {}); --frames and\n"
                          "--frame-ms need the animation on (--animate, or a scheme)"))),
                "FrameMs"));
    return fields;
}

// Wraps the text in double quotation marks for help output; the characters inside are left as they
// are.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

std::span<const DesignField> designFields() {
    // The static is built on the first call, and C++ builds it only once even when several threads
    // call at the same time. The vector never changes afterwards, so the addresses of its rows
    // stay fixed.
    static const std::vector<DesignField> fields = makeFields();
    return fields;
}

// An option matches a row's option or its offOption, and an empty name never matches because both
// are checked for being non-empty. For example, "no-shadow" finds the shadow row.
const DesignField* findDesignField(std::string_view option) {
    for (const DesignField& field : designFields()) {
        if ((!field.option.empty() && option == field.option) ||
            (!field.offOption.empty() && option == field.offOption))
            return &field;
        // For the auto-mode row, a name such as "rainbow" finds the row through choiceValue.
        if (field.choicesAsFlags && choiceValue(field, option) > 0)
            return &field;
    }
    return nullptr;
}

// Returns "" when no choice holds the value.
const char* choiceName(const DesignField& field, int value) {
    for (const FieldChoice& choice : field.choices)
        if (choice.value == value)
            return choice.name;
    return "";
}

// Returns -1 when no name matches; findDesignField depends on that value being below zero.
int choiceValue(const DesignField& field, std::string_view name) {
    for (const FieldChoice& choice : field.choices)
        if (name == choice.name)
            return choice.value;
    return -1;
}

// Gives the text that fills "{}" in --help: a flag's word, a number, a choice's name, a colour in
// HTML hex, and text, font or stop list in quotation marks. For example, a size of 3 gives "3".
std::string fieldValueText(const DesignField& field, const FieldValue& value) {
    switch (field.kind) {
    case FieldKind::Flag:
        return std::get<bool>(value) ? field.onWord : field.offWord;
    case FieldKind::Whole:
        return std::to_string(std::get<int>(value));
    case FieldKind::Choice:
        return choiceName(field, std::get<int>(value));
    case FieldKind::Colour:
        return htmlHex(std::get<Color>(value));
    case FieldKind::Text:
        return quoted(std::get<std::string>(value));
    case FieldKind::Font: {
        const std::string& entry = std::get<std::string>(value);
        // An entry equal to noFontEntry() gets ", no font" after it, so the help shows that no
        // font is chosen.
        return quoted(entry) + (entry == noFontEntry() ? ", no font" : "");
    }
    case FieldKind::Stops:
        return quoted(stopListText(std::get<std::vector<GradientStop>>(value)));
    }
    return "";
}

Design withField(Design design, const DesignField& field, const FieldValue& value) {
    switch (field.kind) {
    case FieldKind::Whole:
        // The value is clamped to the row's range; for example frames 500 becomes 120 and size 0
        // becomes 1.
        field.set(design, std::clamp(std::get<int>(value), field.low, field.high));
        break;
    case FieldKind::Colour:
        // Only the low 24 bits are kept, the same masking setStopColor applies.
        field.set(design, std::get<Color>(value) & 0xFFFFFF);
        break;
    case FieldKind::Text:
        field.set(design, fittedText(std::get<std::string>(value)));
        break;
    // Flags, choices, fonts and stop lists are written as given, with no check here.
    default:
        field.set(design, value);
    }
    return design;
}

// The lookup is dereferenced without a check; the table above holds a "frames" row, so it is
// always found.
const DesignField& framesField() {
    return *findDesignField("frames");
}

const DesignField& frameMsField() {
    return *findDesignField("frame-ms");
}

} // namespace tintlace
