// Any bytes as a colour scheme file: read and loaded into a design as the window loads it, then
// the design saved as a scheme and loaded again. A file loads whole or not at all: a damaged
// one leaves the design exactly as it was and says so in a short message. Whatever a scheme
// file held, the design it gave must be valid, and what is saved from it must load back to the
// same design.
#include "FuzzSupport.h"

#include "design/DesignFields.h"
#include "markup/FontNames.h"
#include "platform/Cp932.h"
#include "platform/UserError.h"
#include "store/SchemeCheck.h"
#include "store/SchemeDesign.h"
#include "store/SchemeFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace tintlace;
using fuzz::require;

namespace {

// A font list such as a machine gives, Japanese families and a common font among them.
const std::vector<std::string>& fontList() {
    static const std::vector<std::string> list = buildFontList({
        "Arial",
        "DejaVu Sans",
        "Nimbus Roman",
        std::string("ＭＳ Ｐゴシック"),
        std::string("IPAゴシック"),
        std::string("IPA明朝"),
    });
    return list;
}

std::optional<std::string> findFontEntry(const std::string& bareName) {
    const int index = indexOfBareName(fontList(), bareName);
    if (index < 0)
        return std::nullopt;
    return fontList()[static_cast<std::size_t>(index)];
}

// Loads as the window does: a damaged file is refused whole, with the design left as it was.
bool load(const std::vector<std::string>& lines, Design& design, bool keepText,
          std::string_view input) {
    const Design before = design;
    const bool sound = !findSchemeFault(lines);
    try {
        loadSchemeLines(lines, "fuzz", design, keepText, findFontEntry);
    } catch (const DamagedSchemeError& error) {
        require(!sound, "only a damaged scheme is refused", input);
        require(design == before, "a damaged scheme changes nothing", input);
        // A name of 4, a quoted value of at most 20 characters with each control escaped in 6
        // bytes ("\u{9F}"), and the words around them.
        require(error.commandLineMessage().size() < 200 && std::string(error.what()).size() < 250,
                "the message quotes a short part of the file", input);
        return false;
    }
    require(sound, "a damaged scheme is refused", input);
    return true;
}

void checkValid(const Design& d, std::string_view input) {
    require(d.text == fittedText(d.text), "the loaded text is fitted", input);
    require(d.size >= 1 && d.size <= 7, "the loaded size is 1..7", input);
    require(d.amount >= 1 && d.amount <= 6, "the loaded amount is 1..6", input);
    for (int channel : stopChannels(d.stops))
        require(channel >= 0 && channel <= 255, "the loaded channels are 0..255", input);
    require(d.pattern >= PatternKind::Gradation && d.pattern <= PatternKind::TwoColorNeon,
            "the loaded pattern is one of the list", input);
    require(d.style >= StyleKind::NoStyle && d.style <= StyleKind::Top,
            "the loaded style is one of the list", input);
    require(std::find(fontList().begin(), fontList().end(), d.fontEntry) != fontList().end(),
            "the loaded font is an entry of the list", input);
    const DesignField& frames = framesField();
    const DesignField& frameMs = frameMsField();
    require(d.animation.frames >= frames.low && d.animation.frames <= frames.high &&
                d.animation.frameMs >= frameMs.low && d.animation.frameMs <= frameMs.high,
            "the loaded animation has frames and times of its ranges", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::ScratchFolder::get() / "scheme.tlc";
    fuzz::writeBytes(path, input);

    std::vector<std::string> lines;
    try {
        lines = readSchemeLines(path);
    } catch (const UserError&) {
        return 0; // a file too large to load is refused as it should be
    }

    Design loaded;
    load(lines, loaded, /*keepText=*/false, input);
    checkValid(loaded, input);

    // Keeping the text leaves the text, the font and their options as they were.
    Design kept;
    kept.text = "kept";
    kept.size = 2;
    kept.bold = true;
    kept.picture.background = 0x123456;
    const Design keptBefore = kept;
    load(lines, kept, /*keepText=*/true, input);
    require(kept.text == keptBefore.text && kept.fontEntry == keptBefore.fontEntry &&
                kept.size == keptBefore.size && kept.bold == keptBefore.bold &&
                kept.italic == keptBefore.italic &&
                kept.picture.background == keptBefore.picture.background,
            "a load that keeps the text leaves the text group alone", input);

    // What is saved must load, and load back to the same design.
    const std::vector<std::string> saved = schemeFileLines(schemeDataOf(loaded));
    // Line 31 names the interpolation when it is not sRGB or an animation line follows it.
    const std::size_t savedLines =
        SchemeLinesWithGraphic + (loaded.interpolation != ColorSpace::Srgb || loaded.animation.on) +
        loaded.animation.on;
    require(saved.size() == savedLines,
            "a saved scheme has 30 lines, 31 beyond sRGB, 32 with its animation on", input);
    const std::string savedPath = fuzz::ScratchFolder::get() / "saved.tlc";
    writeSchemeLines(savedPath, saved);
    const std::vector<std::string> reread = readSchemeLines(savedPath);
    require(reread == saved, "a saved scheme reads back as the lines written", input);

    Design again;
    again.amount = loaded.amount == 1 ? 2 : 1; // shows whether the amount was loaded
    require(load(reread, again, /*keepText=*/false, input), "a saved scheme loads without an error",
            input);
    checkValid(again, input);
    require(again.text == loaded.text, "the saved text loads back", input);
    if (loaded.fontEntry.rfind("@ ", 0) != 0) // generic families are saved by their bare name
        require(again.fontEntry == loaded.fontEntry, "the saved font loads back", input);
    require(again.size == loaded.size && again.bold == loaded.bold && again.italic == loaded.italic,
            "the saved size, bold and italic load back", input);
    require(again.stops == loaded.stops, "the saved colour stops load back", input);
    require(again.pattern == loaded.pattern && again.style == loaded.style,
            "the saved pattern and style load back", input);
    if (loaded.style != StyleKind::NoStyle)
        require(again.amount == loaded.amount, "the saved amount loads back", input);
    require(again.picture == loaded.picture, "the saved picture options load back", input);
    require(again.interpolation == loaded.interpolation, "the saved colour space loads back",
            input);
    require(again.animation == loaded.animation, "the saved animation loads back", input);
    return 0;
}
