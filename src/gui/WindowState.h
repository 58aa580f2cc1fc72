#pragma once
// What the window keeps beside the design: choices that decide how it shows and which output
// its buttons make, but that no output reads.
#include "design/Design.h"
#include "design/MarkupFormats.h"
#include "gui/StopDisplay.h"

namespace tintlace {

struct WindowState {
    OutputTab tab = OutputTab::Html;               // the output tab shown
    MarkupFormat listedFormat = MarkupFormat::Web; // the format chosen on the further-formats tab
    bool keepText = false; // a scheme that loads leaves the text and the font settings alone
    // What a picture is saved as when SVG is not chosen: PNG or BMP.
    PictureFormat rasterFormat = PictureFormat::Png;
    StopDisplayOptions stopDisplay;

    bool operator==(const WindowState&) const = default;
};

} // namespace tintlace
