#pragma once
// What the window keeps beside the design: choices that decide how it shows and which output
// its buttons make, but that no output reads.
#include "design/Design.h"
#include "design/MarkupFormats.h"
#include "gui/StopDisplay.h"

#include <string>

namespace tintlace {

struct WindowState {
    OutputTab tab = OutputTab::Html;               // the output tab shown
    MarkupFormat listedFormat = MarkupFormat::Web; // the format chosen on the further-formats tab
    bool keepText = false; // a scheme that loads leaves the text and the font settings alone
    // The folder the last "save as" wrote to (ending in "/"); empty before the first.
    std::string pictureFolder;
    StopDisplayOptions stopDisplay;

    bool operator==(const WindowState&) const = default;
};

} // namespace tintlace
