#include "store/Settings.h"

#include "store/IniFile.h"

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

} // namespace

Settings readSettings(const std::string& iniPath) {
    const IniValues ini = IniFile(iniPath).read();
    Settings settings;
    settings.x = ini.readInteger("Position", "X", settings.x);
    settings.y = ini.readInteger("Position", "Y", settings.y);
    for (const BoolEntry& entry : boolEntries) {
        bool& field = entry.field(settings);
        field = ini.readBool(entry.section, entry.key, field);
    }
    return settings;
}

void writeSettings(const std::string& iniPath, const Settings& settings) {
    std::vector<IniEntry> entries = {
        {"Position", "X", IniFile::integerText(settings.x)},
        {"Position", "Y", IniFile::integerText(settings.y)},
    };
    Settings values = settings;
    for (const BoolEntry& entry : boolEntries)
        entries.push_back({entry.section, entry.key, IniFile::boolText(entry.field(values))});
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
    design.picture.format = settings.png ? PictureFormat::Png : PictureFormat::Bmp;
}

void storeDesignOptions(const Design& design, Settings& settings) {
    settings.rainbow = design.autoMode == AutoStopMode::Rainbow;
    settings.autoCenter = design.autoMode == AutoStopMode::AutoCenter;
    settings.rightFollowsLeft = design.autoMode == AutoStopMode::RightFollowsLeft;
    settings.markup = design.markup;
    settings.png = design.picture.format == PictureFormat::Png;
}

} // namespace tintlace
