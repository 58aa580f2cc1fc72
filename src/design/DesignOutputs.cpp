/*
 * Derives everything a design shows from the design alone: the character tables of the still text
 * and of each animation frame, the mixing of translucent colours over a background, and the option
 * sets that the markup generators and the picture read. Each table is built from the stops after
 * applyAutoStopMode has run on a copy of them. An empty text takes the style-sheet size that
 * settledDesign saved from the last non-empty text.
 */
#include "design/DesignOutputs.h"

#include "engine/BuildCharTable.h"
#include "engine/CharSplit.h"
#include "engine/Gradient.h"
#include "markup/FontNames.h"

#include <algorithm>

namespace tintlace {

Design settledDesign(Design design) {
    // Unlike the table builders below, which apply the mode to a copy of the stops, this writes
    // the result back into the design that is kept.
    design.stops =
        applyAutoStopMode(std::move(design.stops), design.autoMode, design.interpolation);
    // For an empty text (count 0), emptyTextCssSize stays as the last settled non-empty text set
    // it.
    if (const int count = charCount(design.text); count > 0)
        design.emptyTextCssSize = firstCssSize(design.style, design.size, design.amount, count);
    return design;
}

namespace {

void fillFrameTable(CharTable& table, const Design& design, AnimationFrame frame) {
    const std::vector<GradientStop> stops =
        applyAutoStopMode(design.stops, design.autoMode, design.interpolation);
    buildCharTable(table, design.text, design.pattern, design.style, design.size, design.amount,
                   stops, design.interpolation, frame);
    // With no characters, nothing else fills slot 1, which is where the style-sheet markups read
    // the size.
    if (table.count == 0)
        table.cssSizes[1] = design.emptyTextCssSize;
}

} // namespace

void fillCharTable(CharTable& table, const Design& design) {
    // An empty AnimationFrame builds the still table.
    fillFrameTable(table, design, {});
}

CharTable charTableOf(const Design& design) {
    CharTable table;
    fillCharTable(table, design);
    return table;
}

bool previewsAlike(const Design& a, const Design& b) {
    // Copies onto b every option that only the markup or the saved picture reads, so that ==
    // compares only what the preview draws.
    Design drawn = b;
    drawn.markup = a.markup;
    drawn.picture.format = a.picture.format;
    drawn.picture.transparent = a.picture.transparent;
    drawn.picture.scale = a.picture.scale;
    drawn.picture.pngEffort = a.picture.pngEffort;
    return drawn == a;
}

CharTable frameCharTableOf(const Design& design, int frame) {
    return frameCharTableOf(design, charTableOf(design), frame);
}

CharTable frameCharTableOf(const Design& design, const CharTable& still, int frame) {
    CharTable table = still;
    // An empty text has no colours to move, so the table, with slot 1's size, is returned
    // unchanged.
    if (table.count == 0)
        return table;
    const std::vector<GradientStop> stops =
        applyAutoStopMode(design.stops, design.autoMode, design.interpolation);
    // Applies the pattern again with the frame's index and the frame count, over the characters
    // the still table already split.
    applyGradientPattern(table, design.pattern, stops, design.interpolation,
                         {frame, design.animation.frames});
    return table;
}

bool holdsOpacity(const CharTable& table) {
    // Slots are 1-based, and reads stop at Capacity even when count is larger.
    const int count = std::min(table.count, CharTable::Capacity);
    for (int i = 1; i <= count; ++i)
        if (table.alphas[i] != OpaqueAlpha)
            return true;
    return false;
}

CharTable opaqueOver(CharTable table, Color background) {
    const int count = std::min(table.count, CharTable::Capacity);
    for (int i = 1; i <= count; ++i) {
        // Mixes each colour by that character's own alpha, then marks it opaque, so holdsOpacity
        // is false for the result.
        table.colors[i] = colorOver(table.colors[i], table.alphas[i], background);
        table.alphas[i] = OpaqueAlpha;
    }
    return table;
}

MarkupOptions markupOptionsOf(const Design& design) {
    MarkupOptions options;
    options.editText = design.text;
    // Any entry except the no-font one counts as a chosen font.
    options.fontChosen = design.fontEntry != noFontEntry();
    options.fontEntry = design.fontEntry;
    // The size reaches the markup as decimal text.
    options.sizeText = std::to_string(design.size);
    options.noStyle = design.style == StyleKind::NoStyle;
    options.bold = design.bold;
    options.italic = design.italic;
    options.linePerChar = design.markup.linePerChar;
    options.finalBreak = design.markup.finalBreak;
    options.lowerCase = design.markup.lowerCaseTags;
    options.comment = design.markup.comment;
    options.noQuotes = design.markup.noQuotes;
    options.usePoints = design.markup.usePoints;
    return options;
}

std::string previewFaceName(const std::string& fontEntry) {
    if (fontEntry == noFontEntry())
        return std::string(GothicFace);
    return displayFontName(fontEntry);
}

TextImageOptions textImageOptionsOf(const Design& design, OutputTab shown) {
    TextImageOptions options;
    // Each flag is true only for its own tab, so any other tab leaves both false.
    options.htmlTab = shown == OutputTab::Html;
    options.graphicTab = shown == OutputTab::Graphic;
    options.bold = design.bold;
    options.italic = design.italic;
    options.shadow = design.picture.shadow;
    options.edge = design.picture.edge;
    options.face = previewFaceName(design.fontEntry);
    options.shadowColor = design.picture.shadowColor;
    options.lightEdgeColor = design.picture.lightEdgeColor;
    options.darkEdgeColor = design.picture.darkEdgeColor;
    options.background = design.picture.background;
    return options;
}

} // namespace tintlace
