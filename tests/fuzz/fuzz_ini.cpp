// Any bytes as the settings file: read, written back, read again. The values read must survive
// writing them back, changed values must read back as written, and entries the program does
// not own must stay as they were.
#include "FuzzSupport.h"

#include "platform/UserError.h"
#include "store/IniText.h"
#include "store/Settings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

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
