#include "platform/PrintableText.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

TEST(PrintableLine, EscapesControlsAndInvalidBytesAndKeepsTheRest) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    const Case cases[] = {
        {"plain ASCII", "--left takes a colour", "--left takes a colour"},
        {"Japanese kept", "フォント 'ＭＳ'", "フォント 'ＭＳ'"},
        {"emoji kept", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"line feed and carriage return", "12\n345\r", "12\\n345\\r"},
        {"tab", "a\tb", "a\\tb"},
        {"terminal escape", "\x1b[31mred", "\\x1B[31mred"},
        {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7F"},
        {"C1 control U+009B",
         "a\xC2\x9B"
         "b",
         "a\\u{9B}b"},
        {"invalid byte",
         "a\xFF"
         "b",
         "a\\xFFb"},
        {"truncated sequence", "a\xE3\x81", "a\\xE3\\x81"},
        {"overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printableLine(c.in), c.out) << c.name;
}

} // namespace
} // namespace tintlace
