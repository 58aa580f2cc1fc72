// Any bytes as the settings file: read, written back, read again. The values read must survive
// writing them back, changed values must read back as written, and entries the program does
// not own must stay as they were.
#include "FuzzSupport.h"

#include "platform/Cp932.h"
#include "platform/UserError.h"
#include "store/IniText.h"
#include "store/Settings.h"
#include "store/TextLines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace tintlace;
using fuzz::require;

namespace {

// Entries the program never writes: in its own sections and in one of their own.
struct Probe {
    const char* section;
    const char* key;
};
constexpr Probe probes[] = {
    {"Position", "Z"},
    {"Option", "Probe"},
    {"TagOption", "X"},
    {"Extra", "Probe"},
};

// The key of an entry line of the settings ("X", "OnlyLeft", ...), compared as the file does.
bool isSettingsEntry(std::string_view line) {
    static constexpr const char* keys[] = {
        "X",     "Y",       "OnlyLeft",     "AutoCenter", "AutoRight", "Return", "ReturnLast",
        "Small", "Comment", "UseQuotation", "UsePoint",   "UsePNG",    "Use16",  "ColorValue"};
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    std::string_view key = line.substr(0, eq);
    key.remove_prefix(std::min(key.find_first_not_of(" \t"), key.size()));
    key.remove_suffix(key.size() - std::min(key.find_last_not_of(" \t") + 1, key.size()));
    for (const char* name : keys)
        if (ansiLowerCase(key) == ansiLowerCase(name))
            return true;
    return false;
}

// Writing entries changes their own lines and adds lines; every other line of the file stays,
// in its order and with its line end (a last line without one may gain one).
void checkLinesKept(std::string_view before, std::string_view after, std::string_view input) {
    const std::vector<RawLine> old = splitRawLines(before);
    const std::vector<RawLine> now = splitRawLines(after);
    std::size_t at = 0;
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (isSettingsEntry(old[i].text))
            continue;
        const bool last = old[i].end.empty();
        while (at < now.size() &&
               !(now[at].text == old[i].text && (last || now[at].end == old[i].end)))
            ++at;
        require(at < now.size(), "every line other than the settings' entries is kept", input);
        ++at;
    }
}

Settings allFlipped(const Settings& s) {
    Settings flipped = s;
    flipped.x = ~s.x;
    flipped.y = ~s.y;
    for (bool* flag :
         {&flipped.rainbow, &flipped.autoCenter, &flipped.rightFollowsLeft,
          &flipped.markup.linePerChar, &flipped.markup.finalBreak, &flipped.markup.lowerCaseTags,
          &flipped.markup.comment, &flipped.markup.noQuotes, &flipped.markup.usePoints,
          &flipped.png, &flipped.hexValues, &flipped.colorCodes})
        *flag = !*flag;
    return flipped;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::ScratchFolder::get() / "tintlace.ini";
    fuzz::writeBytes(path, input);

    std::optional<std::string> probed[std::size(probes)];
    for (std::size_t i = 0; i < std::size(probes); ++i)
        probed[i] = iniValue(input, probes[i].section, probes[i].key);

    const Settings read = readSettings(path);
    try {
        writeSettings(path, read);
    } catch (const UserError&) {
        return 0; // a file too large to rewrite is refused as it should be
    }
    const std::string written = fuzz::readBytes(path);
    checkLinesKept(input, written, input);
    require(readSettings(path) == read, "the values read survive writing them back", input);
    writeSettings(path, read);
    require(fuzz::readBytes(path) == written, "writing the same values again changes nothing",
            input);

    const Settings flipped = allFlipped(read);
    writeSettings(path, flipped);
    require(readSettings(path) == flipped, "changed values read back as written", input);

    const std::string final = fuzz::readBytes(path);
    for (std::size_t i = 0; i < std::size(probes); ++i)
        require(iniValue(final, probes[i].section, probes[i].key) == probed[i],
                "entries the program does not write stay as they were", input);
    return 0;
}
