#pragma once
// The window's one update step: what a user did, as a plain value, applied to the state, and
// what the window must then do, as plain values too:
//
//   user's signal -> handler -> WindowAction -> update(state, action) -> (state, effects)
//     -> the window shows the new state, then carries out each effect in order
//
// The step is plain C++: tests call it without Qt. It never touches a file, a dialog or the
// clipboard; it asks for them in its effects. Work that needs Qt (a picture) or the disk (a
// scheme file) is done by the window, which reports the result as an action when the state
// must learn of it (ReplaceDesign, PictureSaved).
#include "design/Design.h"
#include "design/MarkupFormats.h"
#include "store/Settings.h"
#include "window-state/WindowState.h"

#include <string>
#include <variant>
#include <vector>

namespace tintlace {

namespace action {

// The text typed or pasted into the text field: a run of typing is one step of undo.
struct TypeText {
    std::string text;
};
// An entry of the font list, by its place in the list.
struct ChooseFont {
    int index = 0;
};
struct SetSwitch {
    Switch which;
    bool on = false;
};
// A whole number chosen in a list or a number box. `gesture` joins the steps of one control
// (the arrows of a number box) into one step of undo; empty makes a step of its own.
struct ChooseNumber {
    NumberChoice which;
    int value = 0;
    std::string gesture;
};
struct ChoosePattern {
    PatternKind pattern;
};
struct ChooseStyle {
    StyleKind style;
};
struct ChooseInterpolation {
    ColorSpace space;
};
struct ChoosePictureFormat {
    PictureFormat format;
};
// One channel slider moved to `value`. The moves of one drag carry the same drag number and
// make one step of undo; 0 (a key or a click on the slider) makes a step of its own.
struct MoveChannel {
    Stop stop;
    int channel = 0;
    int value = 0;
    int drag = 0;
};
// A value typed into a channel's value panel, in the base the stops show.
struct TypeChannelValue {
    Stop stop;
    int channel = 0;
    std::string typed;
};
// A colour chosen in the colour dialog for a stop or for one colour of the picture.
struct SetStopColor {
    Stop stop;
    Color color;
};
struct SetPictureColor {
    Color PictureOptions::*which;
    Color color;
};
struct ExchangeStops {};
struct ShowTab {
    OutputTab tab;
};
struct ChooseListedFormat {
    MarkupFormat format;
};
struct SetStopDisplay {
    StopDisplayOptions options;
};
struct TypeSchemeName {
    std::string name;
};
// A design made elsewhere (a scheme file loaded): one step of undo, or part of `gesture`.
struct ReplaceDesign {
    Design design;
    std::string gesture;
};
struct Undo {};
struct Redo {};
// The settings file read at start, before the first showing.
struct ApplySettings {
    Settings settings;
};
// The first showing: from here on changes are steps of undo.
struct Start {};
// Copies one markup format; CopyCurrentOutput copies what the tab shown makes.
struct CopyMarkup {
    MarkupFormat format;
};
struct CopyCurrentOutput {};
// A picture was written with a chosen name into `folder` (ending in "/").
struct PictureSaved {
    std::string folder;
};

} // namespace action

using WindowAction =
    std::variant<action::TypeText, action::ChooseFont, action::SetSwitch, action::ChooseNumber,
                 action::ChoosePattern, action::ChooseStyle, action::ChooseInterpolation,
                 action::ChoosePictureFormat, action::MoveChannel, action::TypeChannelValue,
                 action::SetStopColor, action::SetPictureColor, action::ExchangeStops,
                 action::ShowTab, action::ChooseListedFormat, action::SetStopDisplay,
                 action::TypeSchemeName, action::ReplaceDesign, action::Undo, action::Redo,
                 action::ApplySettings, action::Start, action::CopyMarkup,
                 action::CopyCurrentOutput, action::PictureSaved>;

namespace effect {

// The preview and the character table no longer show the state: draw them again.
struct Redraw {};
struct Beep {};
struct SetClipboardText {
    std::string text;
};
// The picture of the state's design on the clipboard: drawing it needs the window's Qt.
struct CopyPicture {};
// Status lines, each named by what it says; the window words them in the user's language.
struct MarkupCopied {
    MarkupFormat format;
    std::size_t bytes = 0;
    int frames = 0; // the frames of a moving copy; 0 for a still one
};
struct ChannelValueRefused {
    bool hexadecimal = false;
};

} // namespace effect

using WindowEffect =
    std::variant<effect::Redraw, effect::Beep, effect::SetClipboardText, effect::CopyPicture,
                 effect::MarkupCopied, effect::ChannelValueRefused>;

struct WindowUpdate {
    WindowState state;
    std::vector<WindowEffect> effects;
};

WindowUpdate update(WindowState state, const WindowAction& action);

// The settings file's entries for the state: `stored` (what the file holds, the window's
// place and size) with the design, the options and the window's choices laid over it.
Settings settingsOf(const WindowState& state, Settings stored);

} // namespace tintlace
