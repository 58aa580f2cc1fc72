#include "store/Settings.h"

#include "store/IniFile.h"

#include <algorithm>
#include <climits>

#include <vector>

namespace tintlace {

namespace {

// The twelve boolean entries in reading and writing order, with the option each one keeps.
struct BoolEntry {
    const char* section;
    const char* key;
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
    int low, high;
};

const ExtraEntry extraEntries[] = {
    {"GrpOption", "UseSVG", [](const Settings& s) { return int(s.svg); },
     [](Settings& s, int v) { s.svg = v != 0; }, INT_MIN, INT_MAX},
    {"GrpOption", "Transparent", [](const Settings& s) { return int(s.transparent); },
     [](Settings& s, int v) { s.transparent = v != 0; }, INT_MIN, INT_MAX},
    {"GrpOption", "Scale", [](const Settings& s) { return s.scale; },
     [](Settings& s, int v) { s.scale = v; }, 1, 3},
    {"OtherOption", "Format", [](const Settings& s) { return s.listedFormat; },
     [](Settings& s, int v) { s.listedFormat = v; }, 0,
     static_cast<int>(MarkupFormat::ContrastReport)},
};

} // namespace

Settings readSettings(const std::string& iniPath) {
    return readStoredSettings(iniPath).settings;
}

StoredSettings readStoredSettings(const std::string& iniPath) {
    const IniValues ini = IniFile(iniPath).read();
    StoredSettings stored;
    stored.holdsPosition = ini.readInteger("Position", "X", INT_MIN) != INT_MIN ||
                           ini.readInteger("Position", "Y", INT_MIN) != INT_MIN;
    Settings& settings = stored.settings;
    settings.x = ini.readInteger("Position", "X", settings.x);
    settings.y = ini.readInteger("Position", "Y", settings.y);
    for (const BoolEntry& entry : boolEntries) {
        bool& field = entry.field(settings);
        field = ini.readBool(entry.section, entry.key, field);
    }
    for (const ExtraEntry& entry : extraEntries)
        entry.set(settings,
                  std::clamp(ini.readInteger(entry.section, entry.key, entry.get(settings)),
                             entry.low, entry.high));
    return stored;
}

void writeSettings(const std::string& iniPath, const Settings& settings) {
    std::vector<IniEntry> entries = {
        {"Position", "X", IniFile::integerText(settings.x)},
        {"Position", "Y", IniFile::integerText(settings.y)},
    };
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
    IniFile(iniPath).writeEntries(entries);
}

void applySettings(const Settings& settings, Design& design) {
    if (settings.rightFollowsLeft)
        design.autoMode = AutoStopMode::RightFollowsLeft;
    else if (settings.autoCenter)
        design.autoMode = AutoStopMode::AutoCenter;
    else if (settings.rainbow)
        design.autoMode = AutoStopMode::Rainbow;
    else
        design.autoMode = AutoStopMode::None;
    design.markup = settings.markup;
    design.picture.format = settings.svg   ? PictureFormat::Svg
                            : settings.png ? PictureFormat::Png
                                           : PictureFormat::Bmp;
    design.picture.transparent = settings.transparent;
    design.picture.scale = settings.scale;
}

void storeDesignOptions(const Design& design, Settings& settings) {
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
