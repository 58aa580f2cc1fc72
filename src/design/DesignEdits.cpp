/*
 * Each edit takes the design by value, changes one member and returns the changed copy, leaving
 * the caller's design as it was. Whole-number members go through withField with their row of the
 * field table, so their clamping ranges are kept only in DesignFields. Those rows must exist,
 * because the lookups are dereferenced without a check. Colours are masked to 24 bits on the way
 * in.
 */
#include "design/DesignEdits.h"

#include "design/DesignFields.h"

#include <algorithm>
#include <utility>

namespace tintlace {

Design withText(Design design, std::string_view utf8) {
    design.text = fittedText(utf8);
    return design;
}

Design withFontEntry(Design design, std::string entry) {
    design.fontEntry = std::move(entry);
    return design;
}

Design withSize(Design design, int size) {
    // withField clamps to the row's range of 1..7, so 9 becomes 7.
    return withField(std::move(design), *findDesignField("size"), size);
}

Design withBold(Design design, bool bold) {
    design.bold = bold;
    return design;
}

Design withItalic(Design design, bool italic) {
    design.italic = italic;
    return design;
}

Design withPattern(Design design, PatternKind pattern) {
    design.pattern = pattern;
    return design;
}

Design withStyle(Design design, StyleKind style) {
    design.style = style;
    return design;
}

Design withAmount(Design design, int amount) {
    return withField(std::move(design), *findDesignField("amount"), amount);
}

Design withInterpolation(Design design, ColorSpace space) {
    design.interpolation = space;
    return design;
}

Design withChannel(Design design, Stop stop, int channel, int value) {
    const Color color = stopColor(design.stops, stop);
    // Channel c takes bits 8c to 8c+7. A channel of 5 is treated as 2, giving a shift of 16, and a
    // value of 0x1FF is stored as 0xFF.
    const int shift = 8 * std::clamp(channel, 0, 2);
    // Only the byte of the chosen channel is cleared, so the other two channels keep their values.
    const Color others = color & ~(Color{0xFF} << shift);
    setStopColor(design.stops, stop,
                 others | static_cast<Color>(std::clamp(value, 0, 255)) << shift);
    return design;
}

Design withStopColor(Design design, Stop stop, Color color) {
    setStopColor(design.stops, stop, color);
    return design;
}

Design withExchangedStops(Design design) {
    design.stops = exchangedStops(std::move(design.stops));
    return design;
}

Design withAutoMode(Design design, AutoStopMode mode, bool on) {
    // autoMode holds a single mode, so setting one drops whichever mode was on before.
    if (on)
        design.autoMode = mode;
    else if (design.autoMode == mode)
        design.autoMode = AutoStopMode::None;
    return design;
}

Design withMarkupOption(Design design, bool MarkupFlags::*option, bool on) {
    // The pointer to member chooses which bool of MarkupFlags is set; any bool member works.
    design.markup.*option = on;
    return design;
}

Design withPictureSwitch(Design design, bool PictureOptions::*option, bool on) {
    design.picture.*option = on;
    return design;
}

Design withPictureColor(Design design, Color PictureOptions::*color, Color value) {
    design.picture.*color = value & 0xFFFFFF;
    return design;
}

Design withPictureFormat(Design design, PictureFormat format) {
    design.picture.format = format;
    return design;
}

Design withScale(Design design, int scale) {
    return withField(std::move(design), *findDesignField("scale"), scale);
}

Design withAnimation(Design design, bool on) {
    design.animation.on = on;
    return design;
}

Design withFrames(Design design, int frames) {
    // framesField is the table's "frames" row, so the value is clamped to 2..120.
    return withField(std::move(design), framesField(), frames);
}

Design withFrameMs(Design design, int frameMs) {
    return withField(std::move(design), frameMsField(), frameMs);
}

} // namespace tintlace
