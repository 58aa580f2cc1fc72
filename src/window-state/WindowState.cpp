/*
 * Derives the design the outputs read from the window state, and reports each switch by reading
 * the matching design field or, for KeepText, the state's own flag.
 */
#include "window-state/WindowState.h"

namespace tintlace {

Design outputDesign(const WindowState& state) {
    Design design = state.design;
    // The size lives beside the design rather than in it, so it is laid in on each read and a step
    // of undo leaves it as it was.
    design.emptyTextCssSize = state.emptyTextCssSize;
    return design;
}

bool switchOn(const WindowState& state, Switch which) {
    const Design& d = state.design;
    switch (which) {
    case Switch::Bold:
        return d.bold;
    case Switch::Italic:
        return d.italic;
    case Switch::LinePerChar:
        return d.markup.linePerChar;
    case Switch::FinalBreak:
        return d.markup.finalBreak;
    case Switch::LowerCaseTags:
        return d.markup.lowerCaseTags;
    case Switch::Comment:
        return d.markup.comment;
    case Switch::NoQuotes:
        return d.markup.noQuotes;
    case Switch::UsePoints:
        return d.markup.usePoints;
    case Switch::Shadow:
        return d.picture.shadow;
    case Switch::Edge:
        return d.picture.edge;
    case Switch::Transparent:
        return d.picture.transparent;
    case Switch::Animation:
        return d.animation.on;
    case Switch::AutoCenter:
        // The three automatic modes share one field, so at most one of these three cases reads as
        // on.
        return d.autoMode == AutoStopMode::AutoCenter;
    case Switch::Rainbow:
        return d.autoMode == AutoStopMode::Rainbow;
    case Switch::RightFollowsLeft:
        return d.autoMode == AutoStopMode::RightFollowsLeft;
    case Switch::KeepText:
        return state.keepText;
    }
    return false;
}

} // namespace tintlace
