/*
 * Runs toOneLine over a table of inputs and checks the text it gives and its two flags: spaced,
 * set when a tab or a line break between text became a space, and dropped, set when some other
 * character was left out.
 */
#include "design/OneLineText.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

TEST(OneLineText, LineBreaksAndTabsBecomeSpacesAndOtherRefusedCharactersAreLeftOut) {
    struct Case {
        const char* in;
        const char* out;
        bool spaced, dropped;
    };
    // Line breaks at the end of the text are left out, so they set dropped rather than spaced, and
    // a CRLF pair between text becomes one space.
    const Case cases[] = {
        {"Hello", "Hello", false, false},
        {"Hello\n", "Hello", false, true},
        {"Hello\r\n\r\n", "Hello", false, true},
        {"a\tb", "a b", true, false},
        {"a\r\nb\nc\rd", "a b c d", true, false},
        {"a\n\nb", "a  b", true, false},
        {"a\x1b[31mb\x7f", "a[31mb", false, true},
        {"\n", "", false, true},
        {"a\xc2\x9b"
         "1mb\xef\xbf\xbe",
         "a1mb", false, true}, // C1 CSI, a noncharacter
        {"\xe8\x89\xb2\t\xe2\x98\x95\n", "\xe8\x89\xb2 \xe2\x98\x95", true, true},
    };
    for (const Case& c : cases) {
        const OneLineText line = toOneLine(c.in);
        EXPECT_EQ(line.text, c.out) << c.in;
        EXPECT_EQ(line.spaced, c.spaced) << c.in;
        EXPECT_EQ(line.dropped, c.dropped) << c.in;
    }
}

} // namespace
} // namespace tintlace
