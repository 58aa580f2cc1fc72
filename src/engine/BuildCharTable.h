#pragma once
// The whole refill of the character table for one redraw: split the text, colour it, size it.
// The automatic stop mode is applied to the stops first (applyAutoStopMode), so that whoever
// shows the stops shows the derived ones; the resulting stops are passed here.
#include <span>
#include <string_view>

#include "engine/CharTable.h"
#include "engine/ColorSpaces.h"
#include "engine/GradientPatterns.h"

namespace tintlace {

// Splits `text` (UTF-8) into the table (splitText); an empty text leaves count 0 and every colour
// and size as it was. Otherwise colours and sizes are written for 1..count.
void buildCharTable(CharTable& table, std::string_view text, PatternKind pattern, StyleKind style,
                    int baseSize, int amount, std::span<const GradientStop> stops, ColorSpace space,
                    AnimationFrame frame = {});

} // namespace tintlace
