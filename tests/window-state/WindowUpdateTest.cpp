// The window's update step, without a window: the state it leaves and the effects it asks for.
#include "window-state/WindowUpdate.h"
#include "design/DesignEdits.h"
#include "design/DesignFields.h"
#include "design/DesignOutputs.h"
#include "design/MarkupFormats.h"
#include "markup/FontNames.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tintlace {
namespace {

// A started window whose font list holds the no-font entry and one font.
WindowState startedState() {
    WindowState state;
    state.fontEntries = {noFontEntry(), "@Serif"};
    return update(std::move(state), action::Start{}).state;
}

// The state after the actions, one after another; `effects` gets the last one's effects.
WindowState after(WindowState state, std::initializer_list<WindowAction> actions,
                  std::vector<WindowEffect>* effects = nullptr) {
    // Each update takes the state by move and hands back the next one. The effects vector is
    // overwritten on every pass, so only the last action's effects survive, and it ends up empty
    // if that action asked for none.
    for (const WindowAction& a : actions) {
        WindowUpdate next = update(std::move(state), a);
        state = std::move(next.state);
        if (effects)
            *effects = std::move(next.effects);
    }
    return state;
}

// True when at least one effect in the list holds the alternative Effect; the order and count of
// effects are not checked here.
template <class Effect> bool holds(const std::vector<WindowEffect>& effects) {
    for (const WindowEffect& e : effects)
        if (std::holds_alternative<Effect>(e))
            return true;
    return false;
}

// A TypeText before Start changes the design but records no undo step. Start then asks for a
// Redraw, and only edits made after it count as steps, so the Bold switch makes exactly one.
TEST(WindowUpdate, StartDrawsAndChangesBeforeItAreNoSteps) {
    WindowState state;
    state = after(std::move(state), {action::TypeText{"early"}});
    EXPECT_EQ(state.design.text, "early");
    EXPECT_FALSE(state.history.canUndo());
    std::vector<WindowEffect> effects;
    state = after(std::move(state), {action::Start{}}, &effects);
    EXPECT_TRUE(holds<effect::Redraw>(effects));
    state = after(std::move(state), {action::SetSwitch{Switch::Bold, true}});
    EXPECT_TRUE(state.design.bold);
    EXPECT_EQ(state.history.undoSteps(), 1u);
}

TEST(WindowUpdate, DragsTypingAndNumberStepsMakeOneStepEach) {
    // The fourth field groups moves: the two moves tagged 1 and the two tagged 2 each merge into
    // one drag, while each move tagged 0 is its own step. Six moves thus give four steps.
    const Stop left = Stop::Left;
    WindowState state = after(startedState(), {
                                                  action::MoveChannel{left, 0, 200, 1},
                                                  action::MoveChannel{left, 0, 100, 1},
                                                  action::MoveChannel{left, 0, 50, 2},
                                                  action::MoveChannel{left, 0, 40, 2},
                                                  action::MoveChannel{left, 0, 41, 0},
                                                  action::MoveChannel{left, 0, 42, 0},
                                              });
    EXPECT_EQ(stopChannels(state.design.stops)[0], 42);
    EXPECT_EQ(state.history.undoSteps(), 4u) << "two drags and two key steps";
    // Three undos remove 42, 41 and the whole second drag (50 then 40), leaving 100, where the
    // first drag ended.
    state = after(std::move(state), {action::Undo{}, action::Undo{}, action::Undo{}});
    EXPECT_EQ(stopChannels(state.design.stops)[0], 100) << "the second drag went back as one step";

    // Consecutive typing merges into one step, and so do the consecutive Frames choices, giving
    // two steps. The 500 is clamped to the field's high bound rather than refused.
    state = after(startedState(), {action::TypeText{"a"}, action::TypeText{"ab"},
                                   action::ChooseNumber{NumberChoice::Frames, 30, "frames"},
                                   action::ChooseNumber{NumberChoice::Frames, 31, "frames"},
                                   action::ChooseNumber{NumberChoice::Frames, 500, "frames"}});
    EXPECT_EQ(state.design.animation.frames, framesField().high) << "clamped";
    EXPECT_EQ(state.history.undoSteps(), 2u);

    // None of these adds a step: the KeepText switch, the tab and the scheme name are window
    // choices, and turning Bold off while it is already off changes nothing.
    const std::size_t steps = state.history.undoSteps();
    state = after(std::move(state),
                  {action::SetSwitch{Switch::KeepText, true}, action::ShowTab{OutputTab::Other},
                   action::TypeSchemeName{"mine"}, action::SetSwitch{Switch::Bold, false}});
    EXPECT_EQ(state.history.undoSteps(), steps) << "window choices and no-change edits";
    EXPECT_TRUE(state.keepText);
    EXPECT_EQ(state.schemeName, "mine");
}

TEST(WindowUpdate, AnEmptyTextReadsTheLastTextShownAcrossUndo) {
    // The style-sheet markup of an empty text reads the first size of the last text shown,
    // also when undo brings back an empty text recorded after another one.
    const auto cssOfEmpty = [](const WindowState& s) {
        return buildMarkup(MarkupFormat::StyleSheet, outputDesign(s));
    };
    // Typing "ab" then clearing it gives the style-sheet markup of an empty text that follows
    // "ab".
    WindowState state = after(startedState(), {action::TypeText{"ab"}, action::TypeText{""}});
    const std::string emptyAfterAb = cssOfEmpty(state);
    const int afterAb = state.emptyTextCssSize;
    // Size 7 and "abcdef" add two steps. The settled design of "abcdef" carries a different
    // empty-text size, which the assertion requires so that the later checks can tell the two
    // apart.
    state = after(std::move(state),
                  {action::ChooseNumber{NumberChoice::Size, 7, ""}, action::TypeText{"abcdef"}});
    const int lastShown = settledDesign(state.design).emptyTextCssSize;
    ASSERT_NE(lastShown, afterAb);

    const Design recordedEmpty = [&] {
        // The state is passed by copy, so these two undos leave it untouched for the copy test
        // below. They return to the recorded empty text, but emptyTextCssSize keeps the value from
        // "abcdef" instead of going back.
        WindowState back = after(state, {action::Undo{}, action::Undo{}});
        EXPECT_EQ(back.design.text, "");
        EXPECT_EQ(back.emptyTextCssSize, lastShown);
        EXPECT_NE(cssOfEmpty(back), emptyAfterAb) << "the size of the text shown last";
        return back.design;
    }();
    // Undo restores the design exactly as recorded, including the default size from before size 7
    // was chosen; only the empty-text size is taken from the last text shown.
    EXPECT_EQ(recordedEmpty.size, defaults::Size) << "the step as it was recorded";

    std::vector<WindowEffect> effects;
    after(std::move(state),
          {action::Undo{}, action::Undo{}, action::CopyMarkup{MarkupFormat::StyleSheet}}, &effects);
    ASSERT_FALSE(effects.empty());
    // The first effect of CopyMarkup must be the clipboard text, and it must also use the size of
    // "abcdef" rather than that of "ab".
    const auto* copied = std::get_if<effect::SetClipboardText>(&effects[0]);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied->text, emptyAfterAb);
}

TEST(WindowUpdate, RedrawsOnlyWhenThePreviewChanges) {
    struct Case {
        const char* name;
        WindowAction action;
        bool redraws;
    };
    // The started window shows the Html tab, so choosing it again does not redraw, while Graphic
    // does. Markup options, the picture format, the scheme name and an undo with nothing to undo
    // leave the preview as it was.
    const Case cases[] = {
        {"pattern", action::ChoosePattern{PatternKind::Impact}, true},
        {"markup option", action::SetSwitch{Switch::Comment, true}, false},
        {"picture format", action::ChoosePictureFormat{PictureFormat::Bmp}, false},
        {"another tab", action::ShowTab{OutputTab::Graphic}, true},
        {"the tab shown", action::ShowTab{OutputTab::Html}, false},
        {"nothing to undo", action::Undo{}, false},
        {"scheme name", action::TypeSchemeName{"x"}, false},
    };
    for (const Case& c : cases) {
        const WindowUpdate next = update(startedState(), c.action);
        EXPECT_EQ(holds<effect::Redraw>(next.effects), c.redraws) << c.name;
    }
}

TEST(WindowUpdate, ChannelValuesAndCopiesAskForTheirEffects) {
    std::vector<WindowEffect> effects;
    WindowState state =
        after(startedState(), {action::TypeChannelValue{Stop::Center, 1, "zz"}}, &effects);
    // The stop display starts out hexadecimal, so "zz" is refused with a Beep followed by a
    // ChannelValueRefused that reports hexadecimal input.
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<effect::Beep>(effects[0]));
    EXPECT_TRUE(std::get<effect::ChannelValueRefused>(effects[1]).hexadecimal);
    // With the display switched off hexadecimal, "12" reads as decimal 12; read as hexadecimal it
    // would have been 18.
    state = after(std::move(state), {action::SetStopDisplay{{false, false}},
                                     action::TypeChannelValue{Stop::Center, 1, "12"}});
    EXPECT_EQ(stopChannels(state.design.stops)[channelIndex(Stop::Center, 1)], 12);

    // On the Html tab a copy asks for three effects. The first holds the Html markup and the third
    // reports zero frames because animation is off; the middle one is not checked.
    after(state, {action::CopyCurrentOutput{}}, &effects);
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(std::get<effect::SetClipboardText>(effects[0]).text,
              buildMarkup(MarkupFormat::Html, outputDesign(state)));
    EXPECT_EQ(std::get<effect::MarkupCopied>(effects[2]).frames, 0);

    // With animation on and the Other tab showing the listed MiniMessage format, the copied text
    // is the moving markup and the frame count is the design's.
    state = after(std::move(state),
                  {action::SetSwitch{Switch::Animation, true},
                   action::ChooseListedFormat{MarkupFormat::MiniMessage},
                   action::ShowTab{OutputTab::Other}, action::CopyCurrentOutput{}},
                  &effects);
    EXPECT_EQ(std::get<effect::SetClipboardText>(effects[0]).text,
              buildMovingMarkup(MarkupFormat::MiniMessage, outputDesign(state)));
    EXPECT_EQ(std::get<effect::MarkupCopied>(effects[2]).frames, state.design.animation.frames);

    // On the Graphic tab a copy asks for a single CopyPicture and no text.
    after(std::move(state), {action::ShowTab{OutputTab::Graphic}, action::CopyCurrentOutput{}},
          &effects);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<effect::CopyPicture>(effects[0]));
}

TEST(WindowUpdate, SettingsComeInAndGoOutWithTheRasterChoice) {
    Settings stored;
    stored.png = false;
    stored.svg = true;
    stored.listedFormat = MarkupFormat::Ansi;
    stored.hexValues = false;
    Design saved;
    saved.fontEntry = "@Gone";
    saved.text = "kept";
    stored.design = saved;
    WindowState state;
    state.fontEntries = {noFontEntry()};
    // The settings are applied before Start. Start drops "@Gone" because it is not in the font
    // list, and it records no undo step for either action.
    state = after(std::move(state), {action::ApplySettings{stored}, action::Start{}});
    EXPECT_EQ(state.design.picture.format, PictureFormat::Svg);
    EXPECT_EQ(state.design.text, "kept");
    EXPECT_EQ(state.design.fontEntry, noFontEntry()) << "a font no longer installed";
    EXPECT_EQ(state.listedFormat, MarkupFormat::Ansi);
    EXPECT_FALSE(state.stopDisplay.hexValues);
    EXPECT_FALSE(state.history.canUndo());

    // png false alongside svg true stands for a BMP raster choice, and writing the settings back
    // keeps it as read.
    Settings out = settingsOf(state, Settings{});
    EXPECT_TRUE(out.svg);
    EXPECT_FALSE(out.png) << "SVG keeps the BMP read at start";
    EXPECT_EQ(out.listedFormat, MarkupFormat::Ansi);

    // PNG chosen, then SVG again: the file keeps the PNG chosen last.
    state = after(std::move(state), {action::ChoosePictureFormat{PictureFormat::Png},
                                     action::ChoosePictureFormat{PictureFormat::Svg}});
    out = settingsOf(state, Settings{});
    EXPECT_TRUE(out.svg);
    EXPECT_TRUE(out.png);
    // A step of undo that shows PNG or BMP chooses it too.
    state = after(std::move(state), {action::Undo{}, action::Undo{}});
    // The first undo shows PNG again and so makes it the raster choice; the second returns to SVG,
    // which leaves that choice at PNG.
    EXPECT_EQ(state.design.picture.format, PictureFormat::Svg);
    EXPECT_EQ(state.rasterFormat, PictureFormat::Png);
}

} // namespace
} // namespace tintlace
