/*
 * Checks the table of design fields that designFields returns, whose entries carry a kind, a range
 * or a list of choices, option names, a settings key and a getter, and through which withField
 * writes a value. One test moves each field to a value other than the default and checks that no
 * other field changes; the stop fields are exempt from one another because they share the
 * gradient's stops. Others check that option names and settings keys are unique and lead back to
 * their own field through findDesignField, and that withField clamps and filters what it writes.
 */
#include "design/DesignFields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tintlace {
namespace {

// A value of the field other than the first start's, within its range.
FieldValue otherValue(const DesignField& field, const FieldValue& firstStart) {
    // Flags are flipped, whole numbers take the high end unless they already hold it and then the
    // low end, and choices take the last choice unless they already hold it and then the first.
    switch (field.kind) {
    case FieldKind::Flag:
        return !std::get<bool>(firstStart);
    case FieldKind::Whole:
        return std::get<int>(firstStart) == field.high ? field.low : field.high;
    case FieldKind::Choice:
        return field.choices.back().value == std::get<int>(firstStart) ? field.choices[0].value
                                                                       : field.choices.back().value;
    case FieldKind::Colour:
        // The colour, text and stop values are fixed; the EXPECT_NE in the test confirms that each
        // one differs from the default.
        return Color{0x123456};
    case FieldKind::Text:
    case FieldKind::Font:
        return std::string("other");
    case FieldKind::Stops:
        return std::vector<GradientStop>{{0x0000FF, 0, 255}, {0x00FF00, 2500, 128}};
    }
    // Reached only when kind holds a value outside the cases above.
    return firstStart;
}

// True for the fields that read and write the gradient's stops: Left, Center, Right and the
// whole list, which show one another's changes.
bool isStopField(const DesignField& field) {
    // Left, Center and Right are the colour fields whose options are "left", "center" and "right".
    return field.kind == FieldKind::Stops ||
           (field.kind == FieldKind::Colour &&
            (field.option == "left" || field.option == "center" || field.option == "right"));
}

// Each field reads and writes its own member of the design and no other, so that a table row
// pointing at the wrong member shows here.
TEST(DesignFields, EachFieldSetsItsOwnValueAndNothingElse) {
    const Design firstStart;
    for (const DesignField& field : designFields()) {
        const FieldValue value = otherValue(field, field.get(firstStart));
        const Design changed = withField(firstStart, field, value);
        EXPECT_EQ(field.get(changed), value) << field.option << field.offOption;
        // The changed design must differ from the default, which also confirms that otherValue
        // really chose a new value.
        EXPECT_NE(changed, firstStart) << field.option << field.offOption;
        for (const DesignField& other : designFields()) {
            // Stop fields skip one another because a change to one is meant to show in the others.
            if (&other != &field && !(isStopField(field) && isStopField(other))) {
                EXPECT_EQ(other.get(changed), other.get(firstStart))
                    << field.option << field.offOption << " changed " << other.option
                    << other.offOption;
            }
        }
    }
}

// Option names, off-option names and, for choicesAsFlags fields, the name of each choice after the
// first must each be unique and lead to their own field; choice 0 has no flag, so "none" finds
// nothing.
TEST(DesignFields, OptionsAndSettingsKeysAreFoundAndNeverShared) {
    std::set<std::string> options, keys;
    for (const DesignField& field : designFields()) {
        std::vector<std::string> names = {field.option, field.offOption};
        if (field.choicesAsFlags)
            for (std::size_t i = 1; i < field.choices.size(); ++i)
                names.emplace_back(field.choices[i].name);
        for (const std::string& name : names) {
            // An empty name means the field has no such option.
            if (name.empty())
                continue;
            EXPECT_TRUE(options.insert(name).second) << name;
            EXPECT_EQ(findDesignField(name), &field) << name;
        }
        // iniKey is a C string, and an empty one means the field has no settings key.
        if (*field.iniKey) {
            EXPECT_TRUE(keys.insert(field.iniKey).second) << field.iniKey;
        }
    }
    EXPECT_EQ(findDesignField("none"), nullptr) << "no option picks the first automatic mode";
}

// Frames are held to low..high, the top byte of a colour is dropped (0x7F123456 becomes 0x123456),
// and DEL is removed from text.
TEST(DesignFields, ValuesAreClampedToTheirRanges) {
    const DesignField& frames = framesField();
    EXPECT_EQ(withField(Design{}, frames, 100000).animation.frames, frames.high);
    EXPECT_EQ(withField(Design{}, frames, -3).animation.frames, frames.low);
    EXPECT_EQ(withField(Design{}, *findDesignField("shadow-color"), Color{0x7F123456})
                  .picture.shadowColor,
              Color{0x123456});
    EXPECT_EQ(withField(Design{}, *findDesignField("text"),
                        std::string("a\x7F"
                                    "b"))
                  .text,
              "ab");
}

} // namespace
} // namespace tintlace
