/*
 * Checks the with-functions, each of which returns a copy of a Design with one field changed and
 * clamped where its range requires, and DesignHistory, which keeps earlier designs for undo and
 * redo. Each edit case starts from a default Design and compares the result with a default Design
 * that the case's expected function has changed, so an edit that touches any other field fails the
 * equality. The history tests record the design before each change, pass the current design into
 * undo and redo, merge records that share a gesture key, and hold at most MaxSteps steps.
 */
#include "design/DesignEdits.h"
#include "design/DesignHistory.h"

#include <gtest/gtest.h>

#include <functional>

namespace tintlace {
namespace {

// The whole Design is compared, not just the edited field, so an edit that also touches a
// neighbour shows here.
TEST(DesignEdits, EachEditChangesItsFieldAndNothingElse) {
    struct Case {
        const char* name;
        std::function<Design(const Design&)> edit;
        std::function<void(Design&)> expected; // applied to the design before the edit
    };
    // The clamped cases trace each range: size 9 becomes 7, amount 0 becomes 1, channel 300
    // becomes 255, scale 4 becomes 3, frames are held to 2..120 and frame time to 20..1000.
    const Case cases[] = {
        {"text is fitted",
         [](const Design& d) {
             // The literal is split so that the \x7F escape stops there rather than taking in the
             // hex digit c; the tab and DEL are dropped, leaving "abc".
             return withText(d, "a\tb\x7F"
                                "c");
         },
         [](Design& d) { d.text = "abc"; }},
        {"size clamped", [](const Design& d) { return withSize(d, 9); },
         [](Design& d) { d.size = 7; }},
        {"amount clamped", [](const Design& d) { return withAmount(d, 0); },
         [](Design& d) { d.amount = 1; }},
        {"channel of Right", [](const Design& d) { return withChannel(d, Stop::Right, 1, 77); },
         [](Design& d) { d.stops[2].color = makeColor(255, 77, 255); }},
        {"channel clamped", [](const Design& d) { return withChannel(d, Stop::Left, 2, 300); },
         [](Design& d) { d.stops[0].color = makeColor(255, 255, 255); }},
        {"stop colour, red first",
         [](const Design& d) { return withStopColor(d, Stop::Center, makeColor(1, 2, 3)); },
         [](Design& d) { d.stops[1].color = makeColor(1, 2, 3); }},
        {"exchange", [](const Design& d) { return withExchangedStops(d); },
         [](Design& d) {
             setStopChannels(d.stops, {255, 0, 255, 0, 255, 255, 255, 255, 0});
         }},
        {"markup option",
         [](const Design& d) { return withMarkupOption(d, &MarkupFlags::comment, true); },
         [](Design& d) { d.markup.comment = true; }},
        {"picture switch",
         [](const Design& d) { return withPictureSwitch(d, &PictureOptions::edge, false); },
         [](Design& d) { d.picture.edge = false; }},
        {"picture colour",
         [](const Design& d) {
             return withPictureColor(d, &PictureOptions::background, makeColor(9, 8, 7));
         },
         [](Design& d) { d.picture.background = makeColor(9, 8, 7); }},
        {"scale clamped", [](const Design& d) { return withScale(d, 4); },
         [](Design& d) { d.picture.scale = 3; }},
        {"animation on", [](const Design& d) { return withAnimation(d, true); },
         [](Design& d) { d.animation.on = true; }},
        {"frames", [](const Design& d) { return withFrames(d, 120); },
         [](Design& d) { d.animation.frames = 120; }},
        {"frames clamped below", [](const Design& d) { return withFrames(d, 1); },
         [](Design& d) { d.animation.frames = 2; }},
        {"frames clamped above", [](const Design& d) { return withFrames(d, 121); },
         [](Design& d) { d.animation.frames = 120; }},
        {"frame time", [](const Design& d) { return withFrameMs(d, 20); },
         [](Design& d) { d.animation.frameMs = 20; }},
        {"frame time clamped below", [](const Design& d) { return withFrameMs(d, 19); },
         [](Design& d) { d.animation.frameMs = 20; }},
        {"frame time clamped above", [](const Design& d) { return withFrameMs(d, 5000); },
         [](Design& d) { d.animation.frameMs = 1000; }},
    };
    // Each case edits a fresh default Design, so no case depends on another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Design expected;
        c.expected(expected);
        EXPECT_EQ(c.edit(Design{}), expected);
    }
}

// Turning a mode on replaces the current one, turning off a mode that is not current leaves the
// design equal, and turning off the current mode gives None.
TEST(DesignEdits, AutomaticModesAreOneAtATimeAndTurnOffOnlyThemselves) {
    const Design centre = withAutoMode(Design{}, AutoStopMode::AutoCenter, true);
    EXPECT_EQ(centre.autoMode, AutoStopMode::AutoCenter);
    EXPECT_EQ(withAutoMode(centre, AutoStopMode::Rainbow, true).autoMode, AutoStopMode::Rainbow);
    EXPECT_EQ(withAutoMode(centre, AutoStopMode::Rainbow, false), centre)
        << "unticking a mode that is off changes nothing";
    EXPECT_EQ(withAutoMode(centre, AutoStopMode::AutoCenter, false).autoMode, AutoStopMode::None);
}

Design withTextOf(const char* text) {
    return withText(Design{}, text);
}

// record takes the design as it was before a change; undo and redo take the current design and
// return the one to show, or nullopt when nothing is left. With a and b recorded and c current,
// undo gives b, then a, then nullopt.
TEST(DesignHistory, UndoAndRedoStepThroughTheDesigns) {
    DesignHistory history;
    const Design a = withTextOf("a"), b = withTextOf("b"), c = withTextOf("c");
    history.record(a); // a -> b
    history.record(b); // b -> c
    EXPECT_EQ(history.undo(c), b);
    EXPECT_EQ(history.undo(b), a);
    EXPECT_EQ(history.undo(a), std::nullopt);
    EXPECT_EQ(history.redo(a), b);
    // A change after an undo drops what could be redone.
    history.record(b); // b -> d
    // Recording after an undo drops the redo branch, so only undo remains.
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undo(withTextOf("d")), b);
}

// Records with the same key in a row merge into one step that keeps the design from before the
// first of them, so "", "a" and "ab" under "text" make one step that restores "". The "slider"
// record and the later "text" record make two more steps.
TEST(DesignHistory, OneGestureIsOneStep) {
    DesignHistory history;
    history.record(withTextOf(""), "text"); // typing "a", "ab", "abc"
    history.record(withTextOf("a"), "text");
    history.record(withTextOf("ab"), "text");
    history.record(withTextOf("abc"), "slider"); // another gesture
    history.record(withTextOf("abcd"), "text");  // typing again: a new step
    EXPECT_EQ(history.undoSteps(), 3u);
    EXPECT_EQ(history.undo(withTextOf("x")), withTextOf("abcd"));
    EXPECT_EQ(history.undo(withTextOf("abcd")), withTextOf("abc"));
    EXPECT_EQ(history.undo(withTextOf("abc")), withTextOf(""));

    // Typing after an undo starts a step of its own, and a change without a key never joins.
    history.record(withTextOf("1"), "text");
    // A record with no key never merges, so "1", "2" and "3" are three steps.
    history.record(withTextOf("2"));
    history.record(withTextOf("3"));
    EXPECT_EQ(history.undoSteps(), 3u);
}

// The sizes cycle through 1..7 as the records go on; once MaxSteps+5 records are made, only
// MaxSteps steps are held.
TEST(DesignHistory, KeepsTheLatestStepsOnly) {
    DesignHistory history;
    for (std::size_t i = 0; i < DesignHistory::MaxSteps + 5; ++i)
        history.record(withSize(Design{}, static_cast<int>(i % 7) + 1));
    EXPECT_EQ(history.undoSteps(), DesignHistory::MaxSteps);
}

} // namespace
} // namespace tintlace
