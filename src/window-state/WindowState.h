#pragma once
// The window's whole state as one plain value: the design it shows, its own choices and the
// history of designs for undo. Only the update step (WindowUpdate.h) changes it; the window
// shows it in its controls and never keeps a second copy of any part of it.
#include "design/Design.h"
#include "design/DesignHistory.h"
#include "design/MarkupFormats.h"
#include "window-state/StopDisplay.h"

#include <string>
#include <vector>

namespace tintlace {

// The two-state choices of the window, each shown by one check box or switch.
enum class Switch {
    Bold,
    Italic,
    LinePerChar,
    FinalBreak,
    LowerCaseTags,
    Comment,
    NoQuotes,
    UsePoints,
    Shadow,
    Edge,
    Transparent,
    Animation,
    AutoCenter,
    Rainbow,
    RightFollowsLeft,
    KeepText,
};
inline constexpr int SwitchCount = static_cast<int>(Switch::KeepText) + 1;

// The whole numbers the window's lists and number boxes choose.
enum class NumberChoice { Size, Amount, Scale, Frames, FrameMs };

struct WindowState {
    // The design shown. Every output of the window reads outputDesign(), which adds what an
    // empty text reads from the texts shown before it.
    Design design;
    // The style-sheet size the last non-empty text shown gave its first character: what the
    // markup of an empty text reads (Design::emptyTextCssSize). It belongs to the texts shown,
    // in the order shown, so it lives here, beside the design, and a step of undo leaves it.
    int emptyTextCssSize = Design{}.emptyTextCssSize;
    // The designs shown before (and, after an undo, after) this one.
    DesignHistory history;
    // False until the window first shows: changes before it (the settings read at start) are
    // no steps of undo.
    bool started = false;

    OutputTab tab = OutputTab::Html;               // the output tab shown
    MarkupFormat listedFormat = MarkupFormat::Web; // the format chosen on the further-formats tab
    bool keepText = false;  // a scheme that loads leaves the text and the font settings alone
    std::string schemeName; // the name in the scheme box, as typed or chosen (UTF-8)
    // PNG or BMP: the last of the two chosen, which the settings file keeps while SVG is set.
    PictureFormat rasterFormat = PictureFormat::Png;
    // The folder the last "save as" wrote to (ending in "/"); empty before the first.
    std::string pictureFolder;
    StopDisplayOptions stopDisplay;
    // The entries of the font list, in its order (CP932, marks included).
    std::vector<std::string> fontEntries;
};

// The design as the outputs read it: the design shown with the size an empty text reads.
Design outputDesign(const WindowState& state);

// Whether a switch is on in the state.
bool switchOn(const WindowState& state, Switch which);

} // namespace tintlace
