#pragma once
// The changes a user makes to a design, each a pure function from the design and the new value
// to the new design. The window's handlers read the one control that changed and apply one of
// these; the command line and undo work on the same values.
#include "design/Design.h"

#include <string>
#include <string_view>

namespace tintlace {

// The text as fittedText holds it.
Design withText(Design design, std::string_view utf8);
Design withFontEntry(Design design, std::string entry);
// Sizes outside 1..7 and amounts outside 1..6 are clamped into their lists.
Design withSize(Design design, int size);
Design withBold(Design design, bool bold);
Design withItalic(Design design, bool italic);
Design withPattern(Design design, PatternKind pattern);
Design withStyle(Design design, StyleKind style);
Design withAmount(Design design, int amount);
Design withInterpolation(Design design, ColorSpace space);

// One channel (0 red, 1 green, 2 blue) of one stop, clamped to 0..255.
Design withChannel(Design design, Stop stop, int channel, int value);
Design withStopColor(Design design, Stop stop, Color color);
// The gradient turned end to end: the stops in reverse order, their positions mirrored. Of
// three stops Left and Right change places and Center stays.
Design withExchangedStops(Design design);
// Turning a mode on turns the others off; turning it off leaves the stops as the mode last
// made them. Turning off a mode that is not on changes nothing.
Design withAutoMode(Design design, AutoStopMode mode, bool on);

// One option of the HTML and style-sheet markup, for example &MarkupFlags::comment.
Design withMarkupOption(Design design, bool MarkupFlags::*option, bool on);
// One switch of the picture: &PictureOptions::shadow, ::edge or ::transparent.
Design withPictureSwitch(Design design, bool PictureOptions::*option, bool on);
// One colour of the picture: &PictureOptions::background, ::shadowColor, ::lightEdgeColor or
// ::darkEdgeColor.
Design withPictureColor(Design design, Color PictureOptions::*color, Color value);
Design withPictureFormat(Design design, PictureFormat format);
// The scale is clamped to 1..3.
Design withScale(Design design, int scale);

// The moving gradient switched on or off; its frames and their time stay as they are.
Design withAnimation(Design design, bool on);
// The frames of the loop, clamped to 2..120, and the milliseconds each shows, clamped to
// 20..1000 (AnimationOptions).
Design withFrames(Design design, int frames);
Design withFrameMs(Design design, int frameMs);

} // namespace tintlace
