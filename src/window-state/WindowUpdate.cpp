/*
 * Applies one WindowAction to a copy of WindowState and collects the effects the window must then
 * carry out. update() moves the state into a WindowUpdate, and the Apply visitor picks the
 * overload for the action's type. Design changes go through changeDesign, which settles the
 * design, records an undo step once started, refreshes the derived fields through followDesign and
 * asks for a redraw when the preview differs. Undo, redo and Start go through showStep instead,
 * which redraws once started whatever changed. Copy actions build markup from outputDesign and
 * queue clipboard, beep and status effects.
 */
#include "window-state/WindowUpdate.h"

#include "design/DesignEdits.h"
#include "design/DesignOutputs.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tintlace {

namespace {

// What follows the design shown, whichever way it came: the size an empty text reads and the
// PNG-or-BMP choice.
void followDesign(WindowState& state) {
    // The size is read back after settling, so the next empty text reads whatever settledDesign
    // makes of the design with the previous size laid in.
    state.emptyTextCssSize = settledDesign(outputDesign(state)).emptyTextCssSize;
    // Under SVG rasterFormat keeps the last PNG or BMP choice, which settingsOf then stores.
    if (state.design.picture.format != PictureFormat::Svg)
        state.rasterFormat = state.design.picture.format;
}

void redrawOnceStarted(WindowUpdate& result) {
    // Before Start no redraw is asked for; Start itself redraws through showStep.
    if (result.state.started)
        result.effects.emplace_back(effect::Redraw{});
}

// The one way a design changes: settled, a step of undo once the window has shown (unless it
// continues `gesture`), and drawn again when the preview shows the difference. A design equal
// to the one shown changes nothing.
void changeDesign(WindowUpdate& result, Design design, const std::string& gesture = {}) {
    WindowState& state = result.state;
    // The text is copied before design is moved into withText, so the argument still holds it
    // after the move.
    const std::string text = design.text;
    Design next = settledDesign(withText(std::move(design), text));
    // Equal after settling, e.g. the same pattern chosen again: no undo step and no redraw.
    if (next == state.design)
        return;
    // The old design is recorded; changes before Start, such as the settings read at start, leave
    // no step.
    if (state.started)
        state.history.record(state.design, gesture);
    // Captured before the assignment so the preview before and after can be compared; a change the
    // preview does not show skips the redraw.
    const Design before = outputDesign(state);
    state.design = std::move(next);
    followDesign(state);
    if (!previewsAlike(before, outputDesign(state)))
        redrawOnceStarted(result);
}

// A design of the history takes the place of the one shown; it is drawn again in any case.
void showStep(WindowUpdate& result, Design step) {
    // Unlike changeDesign this records nothing and compares nothing, so a step from the history is
    // drawn once started whatever it changed.
    result.state.design = settledDesign(std::move(step));
    followDesign(result.state);
    redrawOnceStarted(result);
}

Design withSwitch(const Design& d, Switch which, bool on) {
    switch (which) {
    case Switch::Bold:
        return withBold(d, on);
    case Switch::Italic:
        return withItalic(d, on);
    case Switch::LinePerChar:
        return withMarkupOption(d, &MarkupFlags::linePerChar, on);
    case Switch::FinalBreak:
        return withMarkupOption(d, &MarkupFlags::finalBreak, on);
    case Switch::LowerCaseTags:
        return withMarkupOption(d, &MarkupFlags::lowerCaseTags, on);
    case Switch::Comment:
        return withMarkupOption(d, &MarkupFlags::comment, on);
    case Switch::NoQuotes:
        return withMarkupOption(d, &MarkupFlags::noQuotes, on);
    case Switch::UsePoints:
        return withMarkupOption(d, &MarkupFlags::usePoints, on);
    case Switch::Shadow:
        return withPictureSwitch(d, &PictureOptions::shadow, on);
    case Switch::Edge:
        return withPictureSwitch(d, &PictureOptions::edge, on);
    case Switch::Transparent:
        return withPictureSwitch(d, &PictureOptions::transparent, on);
    case Switch::Animation:
        return withAnimation(d, on);
    case Switch::AutoCenter:
        return withAutoMode(d, AutoStopMode::AutoCenter, on);
    case Switch::Rainbow:
        return withAutoMode(d, AutoStopMode::Rainbow, on);
    case Switch::RightFollowsLeft:
        return withAutoMode(d, AutoStopMode::RightFollowsLeft, on);
    case Switch::KeepText:
        break;
    }
    // KeepText is no part of the design; SetSwitch handles it before calling here, and a value
    // outside the cases leaves the design as it was.
    return d;
}

Design withNumber(const Design& d, NumberChoice which, int value) {
    switch (which) {
    case NumberChoice::Size:
        return withSize(d, value);
    case NumberChoice::Amount:
        return withAmount(d, value);
    case NumberChoice::Scale:
        return withScale(d, value);
    case NumberChoice::Frames:
        return withFrames(d, value);
    case NumberChoice::FrameMs:
        return withFrameMs(d, value);
    }
    return d;
}

void copyMarkup(WindowUpdate& result, MarkupFormat format) {
    // While the animation is on, a format that can move is copied moving, as the command line
    // makes it for a design whose animation is on; the others are copied still.
    const Design design = outputDesign(result.state);
    // Both must hold: with the animation off, or for a format that cannot move, the still markup
    // is built and the status reports 0 frames.
    const bool moving = design.animation.on && animates(format);
    std::string markup = moving ? buildMovingMarkup(format, design) : buildMarkup(format, design);
    // Size taken before the markup is moved into the clipboard effect.
    const std::size_t bytes = markup.size();
    result.effects.emplace_back(effect::SetClipboardText{std::move(markup)});
    // The window runs effects in order: clipboard, then beep, then the status line.
    result.effects.emplace_back(effect::Beep{});
    result.effects.emplace_back(
        effect::MarkupCopied{format, bytes, moving ? design.animation.frames : 0});
}

// One function per action; each changes result.state and adds the effects.
struct Apply {
    WindowUpdate& result;
    // Both are references into result.state, so each read sees the latest change; in ApplySettings
    // the font check reads the entry applySettings just wrote.
    WindowState& state = result.state;
    const Design& design = result.state.design;

    void operator()(const action::TypeText& a) {
        changeDesign(result, withText(design, a.text), "text");
    }
    void operator()(const action::ChooseFont& a) {
        // An index outside the font list is ignored without a beep or any effect.
        if (a.index >= 0 && a.index < static_cast<int>(state.fontEntries.size()))
            changeDesign(result, withFontEntry(
                                     design, state.fontEntries[static_cast<std::size_t>(a.index)]));
    }
    void operator()(const action::SetSwitch& a) {
        if (a.which == Switch::KeepText)
            state.keepText = a.on;
        else
            changeDesign(result, withSwitch(design, a.which, a.on));
    }
    void operator()(const action::ChooseNumber& a) {
        changeDesign(result, withNumber(design, a.which, a.value), a.gesture);
    }
    void operator()(const action::ChoosePattern& a) {
        changeDesign(result, withPattern(design, a.pattern));
    }
    void operator()(const action::ChooseStyle& a) {
        changeDesign(result, withStyle(design, a.style));
    }
    void operator()(const action::ChooseInterpolation& a) {
        changeDesign(result, withInterpolation(design, a.space));
    }
    void operator()(const action::ChoosePictureFormat& a) {
        changeDesign(result, withPictureFormat(design, a.format));
    }
    void operator()(const action::MoveChannel& a) {
        // Moves of one drag on one channel share a gesture, e.g. drag 3 on channel index 4 gives
        // "channel 4 drag 3", so they join one undo step; another channel or drag number starts a
        // new one.
        const std::string gesture =
            a.drag > 0 ? "channel " + std::to_string(channelIndex(a.stop, a.channel)) + " drag " +
                             std::to_string(a.drag)
                       : std::string();
        changeDesign(result, withChannel(design, a.stop, a.channel, a.value), gesture);
    }
    void operator()(const action::TypeChannelValue& a) {
        const bool hex = state.stopDisplay.hexValues;
        // A refused text leaves the design alone and asks for a beep and a status line naming the
        // base.
        if (const std::optional<int> value = parseChannelText(a.typed, hex)) {
            changeDesign(result, withChannel(design, a.stop, a.channel, *value));
            return;
        }
        result.effects.emplace_back(effect::Beep{});
        result.effects.emplace_back(effect::ChannelValueRefused{hex});
    }
    void operator()(const action::SetStopColor& a) {
        changeDesign(result, withStopColor(design, a.stop, a.color));
    }
    void operator()(const action::SetPictureColor& a) {
        changeDesign(result, withPictureColor(design, a.which, a.color));
    }
    void operator()(const action::ExchangeStops&) {
        changeDesign(result, withExchangedStops(design));
    }
    void operator()(const action::ShowTab& a) {
        // The tab is window state, not design: no undo step, only a redraw once started.
        if (a.tab == state.tab)
            return;
        state.tab = a.tab;
        redrawOnceStarted(result);
    }
    void operator()(const action::ChooseListedFormat& a) { state.listedFormat = a.format; }
    void operator()(const action::SetStopDisplay& a) { state.stopDisplay = a.options; }
    void operator()(const action::TypeSchemeName& a) { state.schemeName = a.name; }
    void operator()(const action::ReplaceDesign& a) { changeDesign(result, a.design, a.gesture); }
    void operator()(const action::Undo&) {
        // When history.undo yields nothing, the state and the effects stay as they were.
        if (std::optional<Design> previous = state.history.undo(design))
            showStep(result, std::move(*previous));
    }
    void operator()(const action::Redo&) {
        if (std::optional<Design> next = state.history.redo(design))
            showStep(result, std::move(*next));
    }
    void operator()(const action::ApplySettings& a) {
        const Settings& s = a.settings;
        // Kept before applySettings overwrites it, so it can be restored.
        const std::string firstFont = design.fontEntry;
        applySettings(s, state.design);
        // A font removed since the window closed leaves the design with the one it had.
        if (std::find(state.fontEntries.begin(), state.fontEntries.end(), design.fontEntry) ==
            state.fontEntries.end())
            state.design.fontEntry = firstFont;
        state.listedFormat = s.listedFormat;
        state.pictureFolder = s.pictureFolder;
        state.stopDisplay = {s.hexValues, s.colorCodes};
        // Holds only under SVG: followDesign below replaces it with the design's picture format
        // when that is PNG or BMP.
        state.rasterFormat = s.png ? PictureFormat::Png : PictureFormat::Bmp;
        // Settings go straight into the state, not through changeDesign, so they leave no undo
        // step and no effect.
        followDesign(state);
    }
    void operator()(const action::Start&) {
        // Set first so showStep's redraw is asked for and later changes become undo steps.
        state.started = true;
        showStep(result, design);
    }
    void operator()(const action::CopyMarkup& a) { copyMarkup(result, a.format); }
    void operator()(const action::CopyCurrentOutput&) {
        // The graphic tab asks the window for the picture, since drawing it needs Qt; the
        // further-formats tab copies the format chosen there.
        switch (state.tab) {
        case OutputTab::Html:
            copyMarkup(result, MarkupFormat::Html);
            return;
        case OutputTab::StyleSheet:
            copyMarkup(result, MarkupFormat::StyleSheet);
            return;
        case OutputTab::Graphic:
            result.effects.emplace_back(effect::CopyPicture{});
            return;
        case OutputTab::Other:
            copyMarkup(result, state.listedFormat);
            return;
        }
    }
    void operator()(const action::PictureSaved& a) { state.pictureFolder = a.folder; }
};

} // namespace

WindowUpdate update(WindowState state, const WindowAction& action) {
    WindowUpdate result{std::move(state), {}};
    // Apply binds its references to result, so the visitor changes the very state that is
    // returned.
    std::visit(Apply{result}, action);
    return result;
}

Settings settingsOf(const WindowState& state, Settings stored) {
    // Under SVG the file keeps the PNG-or-BMP choice made before it.
    stored.png = state.rasterFormat == PictureFormat::Png;
    // Through outputDesign, so the stored options include the size an empty text reads.
    storeDesignOptions(outputDesign(state), stored);
    stored.listedFormat = state.listedFormat;
    stored.pictureFolder = state.pictureFolder;
    stored.hexValues = state.stopDisplay.hexValues;
    stored.colorCodes = state.stopDisplay.colorCodes;
    return stored;
}

} // namespace tintlace
