/*
 * Keeps the window position, its options and the last design in the ini file, by one read of the
 * file through IniFile and one write of a list of entries. Two tables drive the classic boolean
 * keys and the later numeric keys, so reading and writing walk the same order with the same
 * accessors. Design fields that have an iniKey go to the "Design" section as text, converted by
 * iniText and read back by readIniText. applySettings and storeDesignOptions translate between
 * Settings and Design: the three automatic-mode flags become one mode, and the PNG/SVG flags
 * become one picture format.
 */
#include "store/Settings.h"

#include "design/DesignFields.h"
#include "engine/StopList.h"
#include "store/DecimalInt.h"
#include "store/IniFile.h"

#include <algorithm>
#include <climits>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tintlace {

namespace {

// The twelve boolean entries in reading and writing order, with the option each one keeps.
struct BoolEntry {
    const char* section;
    const char* key;
    // The accessor returns a reference, so the same table entry both reads into a Settings and
    // takes values out of one for writing.
    bool& (*field)(Settings&);
};

constexpr BoolEntry boolEntries[] = {
    {"Option", "OnlyLeft", [](Settings& s) -> bool& { return s.rainbow; }},
    {"Option", "AutoCenter", [](Settings& s) -> bool& { return s.autoCenter; }},
    {"Option", "AutoRight", [](Settings& s) -> bool& { return s.rightFollowsLeft; }},
    {"TagOption", "Return", [](Settings& s) -> bool& { return s.markup.linePerChar; }},
    {"TagOption", "ReturnLast", [](Settings& s) -> bool& { return s.markup.finalBreak; }},
    {"TagOption", "Small", [](Settings& s) -> bool& { return s.markup.lowerCaseTags; }},
    {"TagOption", "Comment", [](Settings& s) -> bool& { return s.markup.comment; }},
    {"TagOption", "UseQuotation", [](Settings& s) -> bool& { return s.markup.noQuotes; }},
    {"SCCOption", "UsePoint", [](Settings& s) -> bool& { return s.markup.usePoints; }},
    {"GrpOption", "UsePNG", [](Settings& s) -> bool& { return s.png; }},
    {"Option", "Use16", [](Settings& s) -> bool& { return s.hexValues; }},
    {"Option", "ColorValue", [](Settings& s) -> bool& { return s.colorCodes; }},
};

// Options that came later, stored as numbers within their ranges.
struct ExtraEntry {
    const char* section;
    const char* key;
    int (*get)(const Settings&);
    void (*set)(Settings&, int);
    // The range the read value is clamped to: a stored Scale of 7 loads as 3, and a Width of -5
    // loads as 0. The two boolean entries take any integer, and any nonzero value counts as true.
    int low, high;
};

const ExtraEntry extraEntries[] = {
    {"GrpOption", "UseSVG", [](const Settings& s) { return int(s.svg); },
     [](Settings& s, int v) { s.svg = v != 0; }, INT_MIN, INT_MAX},
    {"GrpOption", "Transparent", [](const Settings& s) { return int(s.transparent); },
     [](Settings& s, int v) { s.transparent = v != 0; }, INT_MIN, INT_MAX},
    {"GrpOption", "Scale", [](const Settings& s) { return s.scale; },
     [](Settings& s, int v) { s.scale = v; }, 1, 3},
    {"Position", "Width", [](const Settings& s) { return s.width; },
     [](Settings& s, int v) { s.width = v; }, 0, 100000},
    {"Position", "Height", [](const Settings& s) { return s.height; },
     [](Settings& s, int v) { s.height = v; }, 0, 100000},
};

// The fields of the design that have a key of their own are stored as text in the design's
// section, each once it differs from a first start.
constexpr const char* DesignSection = "Design";

std::string quoted(const std::string& text) {
    return '"' + text + '"'; // the reader removes one pair of enclosing quotes, keeping blanks
}

// An integer from `low` to `high`, or nothing.
std::optional<int> integerIn(const std::string& text, int low, int high) {
    // Text that holds a number outside the range counts as no number: "2" gives nullopt for the
    // range 0..1.
    const std::optional<int> value = parseDecimalInt(text);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

// The listed format by its command-line name; the previous version wrote the format's number.
std::optional<MarkupFormat> listedFormatOf(const std::string& text) {
    // The command-line name is tried first, then the number an older file holds. A number of an
    // unlisted format, or one beyond ContrastReport, gives nullopt, so the caller keeps the format
    // it had.
    for (const MarkupFormatInfo& format : markupFormats())
        if (format.listed && text == format.option)
            return format.format;
    const std::optional<int> number =
        integerIn(text, 0, static_cast<int>(MarkupFormat::ContrastReport));
    if (number && markupFormatInfo(static_cast<MarkupFormat>(*number)).listed)
        return static_cast<MarkupFormat>(*number);
    return std::nullopt;
}
constexpr const char* FormatSection = "OtherOption";
constexpr const char* FormatKey = "Format";
constexpr const char* PictureFolderSection = "GrpOption";
constexpr const char* PictureFolderKey = "SaveFolder";

// A folder as it is kept: absolute and ending in "/"; empty for anything else, and for a name
// with a line break, which a line of the file cannot hold.
std::string keptFolder(std::string folder) {
    // "/home/u/pics" is kept as "/home/u/pics/"; a relative "pics" becomes empty, as does any name
    // holding CR or LF.
    if (!folder.starts_with('/') || folder.find_first_of("\r\n") != std::string::npos)
        return {};
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

// The text written for one design field. Text and Font values are quoted so that leading and
// trailing blanks survive the reader; Stops use the stop-list notation that parseStopList reads
// back.
std::string iniText(const DesignField& field, const Design& design) {
    const FieldValue value = field.get(design);
    switch (field.kind) {
    case FieldKind::Flag:
        return IniFile::boolText(std::get<bool>(value));
    case FieldKind::Whole:
        return IniFile::integerText(std::get<int>(value));
    case FieldKind::Choice:
        return choiceName(field, std::get<int>(value));
    case FieldKind::Colour:
        return hexColorCode(std::get<Color>(value));
    case FieldKind::Text:
    case FieldKind::Font:
        return quoted(std::get<std::string>(value));
    case FieldKind::Stops:
        return stopListText(std::get<std::vector<GradientStop>>(value));
    }
    return {};
}

// Lays a stored text over the design; a text the field does not take keeps the value the design
// has (a first start's).
void readIniText(const DesignField& field, const std::string& text, Design& design) {
    // Stays empty when the text is refused, so the design keeps the value it had. Flags take only
    // the numbers 0 and 1, Whole values the field's own low..high range, and a Choice must name
    // one of the field's choices (choiceValue gives a negative value otherwise).
    std::optional<FieldValue> value;
    switch (field.kind) {
    case FieldKind::Flag:
        if (const std::optional<int> number = integerIn(text, 0, 1))
            value = *number != 0;
        break;
    case FieldKind::Whole:
        if (const std::optional<int> number = integerIn(text, field.low, field.high))
            value = *number;
        break;
    case FieldKind::Choice:
        if (const int choice = choiceValue(field, text); choice >= 0)
            value = choice;
        break;
    case FieldKind::Colour:
        if (const std::optional<Color> color = colorOfHexCode(text))
            value = *color;
        break;
    case FieldKind::Text:
    case FieldKind::Font:
        value = text;
        break;
    case FieldKind::Stops:
        try {
            value = parseStopList(text);
        } catch (const StopListError&) {
            // A damaged list keeps the stops the keys before it gave.
        }
        break;
    }
    // withField takes the design by value and returns the changed one, so moving avoids a copy of
    // the whole design.
    if (value)
        design = withField(std::move(design), field, *value);
}

// Fields with an empty iniKey have no entry in the Design section; the automatic mode and the
// options are stored under keys of their own.
bool storedInDesignSection(const DesignField& field) {
    return *field.iniKey != '\0';
}

} // namespace

Settings readSettings(const std::string& iniPath) {
    return readStoredSettings(iniPath).settings;
}

StoredSettings readStoredSettings(const std::string& iniPath) {
    const IniValues ini = IniFile(iniPath).read();
    StoredSettings stored;
    // A key that reads as INT_MIN counts as absent, so a file with only Y still holds a position,
    // and X then reads as 0.
    stored.holdsPosition = ini.readInteger("Position", "X", INT_MIN) != INT_MIN ||
                           ini.readInteger("Position", "Y", INT_MIN) != INT_MIN;
    Settings& settings = stored.settings;
    // Each read passes the current value as the default, so a missing key leaves the Settings
    // default in place.
    settings.x = ini.readInteger("Position", "X", settings.x);
    settings.y = ini.readInteger("Position", "Y", settings.y);
    for (const BoolEntry& entry : boolEntries) {
        bool& field = entry.field(settings);
        field = ini.readBool(entry.section, entry.key, field);
    }
    // The default is the current value, which lies within the range, so clamping only changes
    // numbers the file itself gave.
    for (const ExtraEntry& entry : extraEntries)
        entry.set(settings,
                  std::clamp(ini.readInteger(entry.section, entry.key, entry.get(settings)),
                             entry.low, entry.high));
    if (const std::optional<std::string> format = ini.readText(FormatSection, FormatKey))
        settings.listedFormat = listedFormatOf(*format).value_or(settings.listedFormat);
    if (const std::optional<std::string> folder =
            ini.readText(PictureFolderSection, PictureFolderKey))
        settings.pictureFolder = keptFolder(*folder);
    // The design is created only when at least one of its keys is in the file; otherwise it stays
    // nullopt. Fields are laid over it in designFields order, so a damaged stop list keeps the
    // stops that the earlier keys set.
    for (const DesignField& field : designFields())
        if (!storedInDesignSection(field))
            continue;
        else if (const std::optional<std::string> text =
                     ini.readText(DesignSection, field.iniKey)) {
            if (!settings.design)
                settings.design.emplace();
            readIniText(field, *text, *settings.design);
        }
    return stored;
}

void writeSettings(const std::string& iniPath, const Settings& settings) {
    std::vector<IniEntry> entries = {
        {"Position", "X", IniFile::integerText(settings.x)},
        {"Position", "Y", IniFile::integerText(settings.y)},
    };
    // A copy, because the accessors of boolEntries take a non-const Settings.
    Settings values = settings;
    for (const BoolEntry& entry : boolEntries)
        entries.push_back({entry.section, entry.key, IniFile::boolText(entry.field(values))});
    // The later options join the file once they leave their defaults, and stay in it.
    const IniValues stored = IniFile(iniPath).read();
    const Settings defaults;
    for (const ExtraEntry& entry : extraEntries) {
        const int value = entry.get(settings);
        const bool inFile = stored.readInteger(entry.section, entry.key, INT_MIN) != INT_MIN;
        if (inFile || value != entry.get(defaults))
            entries.push_back({entry.section, entry.key, IniFile::integerText(value)});
    }
    // The format is written by its command-line name, which replaces a number an older version
    // left.
    if (stored.readText(FormatSection, FormatKey) || settings.listedFormat != defaults.listedFormat)
        entries.push_back(
            {FormatSection, FormatKey, markupFormatInfo(settings.listedFormat).option});
    if (const std::string folder = keptFolder(settings.pictureFolder); !folder.empty())
        entries.push_back({PictureFolderSection, PictureFolderKey, quoted(folder)});
    if (settings.design) {
        // Each field is compared with a default-built Design by its written text, so two values
        // that write the same text count as equal.
        const Design firstStart;
        for (const DesignField& field : designFields()) {
            if (!storedInDesignSection(field))
                continue;
            std::string value = iniText(field, *settings.design);
            // A field without an iniNeeded test is always needed. A field whose test fails is
            // written only if its key is already in the file.
            const bool needed = !field.iniNeeded || field.iniNeeded(*settings.design);
            if (stored.readText(DesignSection, field.iniKey) ||
                (needed && value != iniText(field, firstStart)))
                entries.push_back({DesignSection, field.iniKey, std::move(value)});
        }
    }
    // All entries go to the file in one write, in the order they were pushed.
    IniFile(iniPath).writeEntries(entries);
}

void applySettings(const Settings& settings, Design& design) {
    // Only fields with an iniKey are copied from the stored design; the rest of `design` stays as
    // it was.
    if (const std::optional<Design>& shown = settings.design) {
        for (const DesignField& field : designFields())
            if (storedInDesignSection(field))
                field.set(design, field.get(*shown));
    }
    // Checked from Right-follows-Left down to rainbow, so of several flags the one latest in
    // reading order wins: rainbow and AutoCenter together give AutoCenter.
    if (settings.rightFollowsLeft)
        design.autoMode = AutoStopMode::RightFollowsLeft;
    else if (settings.autoCenter)
        design.autoMode = AutoStopMode::AutoCenter;
    else if (settings.rainbow)
        design.autoMode = AutoStopMode::Rainbow;
    else
        design.autoMode = AutoStopMode::None;
    design.markup = settings.markup;
    // SVG wins over the UsePNG flag, which then only chooses between PNG and BMP when SVG is off
    // again.
    design.picture.format = settings.svg   ? PictureFormat::Svg
                            : settings.png ? PictureFormat::Png
                                           : PictureFormat::Bmp;
    design.picture.transparent = settings.transparent;
    design.picture.scale = settings.scale;
}

void storeDesignOptions(const Design& design, Settings& settings) {
    // The whole design is kept, but writeSettings stores only the fields with an iniKey.
    settings.design = design;
    settings.rainbow = design.autoMode == AutoStopMode::Rainbow;
    settings.autoCenter = design.autoMode == AutoStopMode::AutoCenter;
    settings.rightFollowsLeft = design.autoMode == AutoStopMode::RightFollowsLeft;
    settings.markup = design.markup;
    // Under SVG the PNG-or-BMP choice is the caller's to keep.
    if (design.picture.format != PictureFormat::Svg)
        settings.png = design.picture.format == PictureFormat::Png;
    settings.svg = design.picture.format == PictureFormat::Svg;
    settings.transparent = design.picture.transparent;
    settings.scale = design.picture.scale;
}

} // namespace tintlace
