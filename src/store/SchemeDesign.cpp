/*
 * Converts between a Design and the fields of a colour scheme file. schemeDataOf copies a design
 * into SchemeData for writing. loadSchemeFile reads a file's lines and hands them to
 * loadSchemeLines. loadSchemeLines checks the lines, fills a copy of the design field by field and
 * assigns that copy to the target only at the end, so a throw leaves the target untouched. Which
 * fields load depends on how many lines the file has.
 */
#include "store/SchemeDesign.h"

#include "design/DesignFields.h"
#include "engine/StopList.h"
#include "markup/FontNames.h"
#include "store/SchemeCheck.h"
#include "store/SchemeFolder.h"

#include <algorithm>

namespace tintlace {

SchemeData schemeDataOf(const Design& design) {
    SchemeData scheme;
    scheme.text = design.text;
    scheme.fontName = stripFontMarks(design.fontEntry);
    // Sizes are stored from 0: a size of 3 is written as 2, and the load adds 1 back, but only for
    // indexes 0 to 6.
    scheme.sizeIndex = design.size - 1;
    scheme.bold = design.bold;
    scheme.italic = design.italic;
    scheme.background = design.picture.background;
    for (const Stop stop : {Stop::Left, Stop::Center, Stop::Right}) {
        const Color color = stopColor(design.stops, stop);
        // Each stop's red, green and blue go to three consecutive channels, so a stop numbered 1
        // fills channels 3, 4 and 5.
        const int at = static_cast<int>(stop) * 3;
        scheme.channels[at] = colorRed(color);
        scheme.channels[at + 1] = colorGreen(color);
        scheme.channels[at + 2] = colorBlue(color);
    }
    // A plain three-stop design leaves stopList empty, which is one of the conditions for
    // schemeFileLines to keep the file at 30 lines.
    if (!isPlainThreeStops(design.stops))
        scheme.stopList = stopListText(design.stops);
    scheme.patternNumber = static_cast<int>(design.pattern);
    scheme.styleNumber = static_cast<int>(design.style);
    // Under NoStyle the design's amount is not stored; the fixed NoStyleAmount takes its place.
    scheme.amountIndex = design.style == StyleKind::NoStyle ? NoStyleAmount : design.amount - 1;
    scheme.shadow = design.picture.shadow;
    scheme.shadowColor = design.picture.shadowColor;
    scheme.edge = design.picture.edge;
    scheme.lightEdgeColor = design.picture.lightEdgeColor;
    scheme.darkEdgeColor = design.picture.darkEdgeColor;
    scheme.interpolationNumber = static_cast<int>(design.interpolation);
    scheme.animated = design.animation.on;
    scheme.frames = design.animation.frames;
    scheme.frameMs = design.animation.frameMs;
    return scheme;
}

void loadSchemeFile(const std::string& utf8Path, Design& design, bool keepText,
                    const FontEntryLookup& findFontEntry) {
    loadSchemeLines(readSchemeLines(utf8Path), schemeNameOf(utf8Path), design, keepText,
                    findFontEntry);
    // The automatic modes would overwrite the loaded stops.
    if (design.autoMode == AutoStopMode::AutoCenter || design.autoMode == AutoStopMode::Rainbow)
        design.autoMode = AutoStopMode::None;
}

void loadSchemeLines(const std::vector<std::string>& lines, const std::string& schemeName,
                     Design& target, bool keepText, const FontEntryLookup& findFontEntry) {
    if (const std::optional<SchemeFault> fault = findSchemeFault(lines))
        throw DamagedSchemeError(schemeName, *fault);
    // Checked lines no longer fail; the copy keeps the design whole should anything else.
    Design design = target;
    // schemeNumber uses strToInt, but findSchemeFault has already accepted every line read this
    // way.
    auto number = [&lines](int index) { return schemeNumber(lines, index); };
    // A colour outside 0..0xFFFFFF (a negative number, say) would be saved back as a number
    // the next load refuses; it is clamped like the channels.
    auto color = [&lines](int index) {
        // For example, -1 becomes 0 and 0x1000000 becomes 0xFFFFFF.
        return static_cast<Color>(std::clamp(schemeNumber(lines, index), 0, 0xFFFFFF));
    };

    std::optional<std::string> fontName;
    // With keepText the text, font, size, bold, italic and background are not touched. fontName
    // stays empty, so the font lookup at the end is skipped too.
    if (!keepText) {
        design.text = fittedText(schemeLine(lines, SchemeLine::Text));
        fontName = schemeLine(lines, SchemeLine::FontName);
        // An index of 7 or -1 leaves the size the design already had.
        if (const int index = number(SchemeLine::SizeIndex); index >= 0 && index < 7)
            design.size = index + 1;
        design.bold = number(SchemeLine::Bold) != 0;
        design.italic = number(SchemeLine::Italic) != 0;
        design.picture.background = color(SchemeLine::Background);
    }
    // Each channel is clamped, so 300 becomes 255 and -5 becomes 0.
    const auto channel = [&](int i) { return std::clamp(number(SchemeLine::Channels[i]), 0, 255); };
    design.stops = threeStops(makeColor(channel(0), channel(1), channel(2)),
                              makeColor(channel(3), channel(4), channel(5)),
                              makeColor(channel(6), channel(7), channel(8)));
    // In a 33-line file the stop list replaces the three stops just built from the channels.
    if (lines.size() > static_cast<std::size_t>(SchemeLine::Stops))
        design.stops = parseStopList(lines[SchemeLine::Stops]); // checked with the other lines

    // Files shorter than SchemeLinesWithPattern keep 0 for both numbers, which the default cases
    // of patternFromNumber and styleFromNumber map to Gradation and NoStyle.
    int patternNumber = 0;
    int styleNumber = 0;
    if (lines.size() >= SchemeLinesWithPattern) {
        patternNumber = number(SchemeLine::Pattern);
        styleNumber = number(SchemeLine::Style);
        // Amount indexes 0 to 5 become amounts 1 to 6; anything else leaves the amount unchanged.
        if (const int index = number(SchemeLine::Amount); index >= 0 && index < 6)
            design.amount = index + 1;
    }
    // The graphic options are reset first, so a short file gets the defaults rather than the
    // previous design's shadow and edges.
    design.picture.shadow = true;
    design.picture.edge = true;
    design.picture.shadowColor = defaults::ShadowColor;
    design.picture.lightEdgeColor = defaults::LightEdgeColor;
    design.picture.darkEdgeColor = defaults::DarkEdgeColor;
    if (lines.size() >= SchemeLinesWithGraphic) {
        design.picture.shadow = number(SchemeLine::Shadow) != 0;
        design.picture.shadowColor = color(SchemeLine::ShadowColor);
        design.picture.edge = number(SchemeLine::Edge) != 0;
        design.picture.lightEdgeColor = color(SchemeLine::LightEdgeColor);
        design.picture.darkEdgeColor = color(SchemeLine::DarkEdgeColor);
    }
    design.pattern = patternFromNumber(patternNumber);
    design.style = styleFromNumber(styleNumber);
    design.interpolation = ColorSpace::Srgb;
    if (lines.size() > static_cast<std::size_t>(SchemeLine::Interpolation)) {
        // A later line the program does not know reads as sRGB rather than failing the load.
        const std::optional<int> space = optionalSchemeNumber(lines, SchemeLine::Interpolation);
        if (space == 1)
            design.interpolation = ColorSpace::Oklab;
        else if (space == 2)
            design.interpolation = ColorSpace::Oklch;
    }
    // A "-" line has no comma, so parseAnimationLine gives nullopt and the animation stays off.
    design.animation = AnimationOptions{};
    if (lines.size() > static_cast<std::size_t>(SchemeLine::Animation)) {
        // A line this program cannot read leaves the animation off rather than failing the
        // load; numbers beyond the ranges are clamped like the channels.
        if (const auto animation = parseAnimationLine(lines[SchemeLine::Animation])) {
            design.animation.on = true;
            design = withField(std::move(design), framesField(), animation->first);
            design = withField(std::move(design), frameMsField(), animation->second);
        }
    }
    // When the list holds no entry for the name, the design keeps the font it had.
    if (fontName) {
        if (std::optional<std::string> entry = findFontEntry(*fontName))
            design.fontEntry = *entry;
    }
    target = std::move(design);
}

} // namespace tintlace
