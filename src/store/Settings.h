#pragma once
// The window position, its options and the design it last showed, kept in "tintlace.ini" from
// one run to the next.
#include "design/Design.h"
#include "design/MarkupFormats.h"

#include <optional>
#include <string>

namespace tintlace {

// Defaults are the values used when the file, a section or a key is missing.
// The ini file's keys are named in Settings.cpp.
struct Settings {
    int x = 0, y = 0; // the window's position: the top-left corner of its client area
    // The three automatic colour-stop modes, each a key of its own.
    bool rainbow = false, autoCenter = false, rightFollowsLeft = false;
    MarkupFlags markup;
    bool png = true;         // pictures saved as PNG rather than BMP
    bool hexValues = true;   // channel values shown in hexadecimal
    bool colorCodes = false; // stop panels show "#RRGGBB" rather than their names
    // Written only once they differ from these defaults, so that a settings file of the
    // classic options stays as it was.
    bool svg = false;          // pictures saved as SVG (UsePNG still chooses PNG or BMP)
    bool transparent = false;  // pictures without a background
    int scale = 1;             // 1..3
    int width = 0, height = 0; // the window's size; 0 for its smallest
    MarkupFormat listedFormat = MarkupFormat::Web; // the further format chosen
    // The folder a picture was last saved to with a chosen name (UTF-8, ending in "/"); empty
    // before the first. A folder whose name holds a line break is not kept.
    std::string pictureFolder{};
    // The design the window showed when it closed; nullopt when the file holds none. Of it the
    // file keeps the fields that have a key in the design's section (DesignField::iniKey; the
    // automatic mode and the options have keys of their own elsewhere), each once it differs
    // from a first start; a key left out reads as the first start's.
    std::optional<Design> design{};

    bool operator==(const Settings&) const = default;
};

// The file name inside the settings folder.
inline constexpr const char* SettingsFileName = "tintlace.ini";

// Reads every entry from one read of the file; never fails (anything unreadable gives its
// default: a file that is no regular file or larger than 1 MiB counts as missing). The three
// automatic colour-stop modes come back as stored.
Settings readSettings(const std::string& iniPath);

// The settings as readSettings gives them, and whether the file holds a window position (X or
// Y; the other then reads as 0), from the same one read.
struct StoredSettings {
    Settings settings;
    bool holdsPosition = false;
};
StoredSettings readStoredSettings(const std::string& iniPath);

// Sets the entries in this order (Position X, Y; Option OnlyLeft, AutoCenter, AutoRight;
// TagOption Return, ReturnLast, Small, Comment, UseQuotation; SCCOption UsePoint; GrpOption
// UsePNG; Option Use16, ColorValue; then the later ones, each only once it differs from its
// default or is in the file already) and replaces the file once: its bytes are those that
// setting the entries one at a time would leave (unknown sections, keys and line ends of an
// existing file kept; see IniText.h), so a file of the fourteen entries named first stays as it
// was until a later option leaves its default. Throws cannotWriteError when the file cannot be
// written; the old file then stays exactly as it was.
void writeSettings(const std::string& iniPath, const Settings& settings);

// Lays the stored design and options over a design. Of several automatic modes marked in the
// file the last in reading order wins (rainbow, then automatic Center, then Right follows
// Left), as when the three were checked one after another.
void applySettings(const Settings& settings, Design& design);
// The design and its options as the settings file stores them; the rest of `settings` is kept.
void storeDesignOptions(const Design& design, Settings& settings);

} // namespace tintlace
