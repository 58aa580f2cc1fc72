#include "design/DesignOutputs.h"
#include "platform/Cp932.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

TEST(PreviewFaceName, NoFontEntryDrawsWithTheDefaultGothic) {
    struct Case {
        const char* entry; // UTF-8
        const char* face;  // UTF-8
    };
    for (const Case& c : {Case{"（種類を指定しない）", "ＭＳ Ｐゴシック"}, Case{"@ Serif", "MS Serif"},
                          Case{"@ Cursive", "Lucida Handwriting"}, Case{"* Arial", "Arial"},
                          Case{"* ＭＳ Ｐ明朝", "ＭＳ Ｐ明朝"}})
        EXPECT_EQ(cp932ToUtf8(previewFaceName(*utf8ToCp932(c.entry))), c.face) << c.entry;
}

TEST(FittedText, CutsOnACharacterBoundaryAndDropsWhatIsNotText) {
    const std::string kana = *utf8ToCp932("あ"); // two bytes
    struct Case {
        const char* name;
        std::string in, out;
    };
    const Case cases[] = {
        {"short text unchanged", "abc", "abc"},
        {"255 bytes kept", std::string(255, 'a'), std::string(255, 'a')},
        {"256 bytes cut", std::string(256, 'a'), std::string(255, 'a')},
        {"a double-byte character across the limit is left out", std::string(254, 'a') + kana,
         std::string(254, 'a')},
        {"a lone lead byte at the end is dropped", "ab\x82", "ab"},
        {"an invalid byte inside is dropped", "a\xA0" "b", "ab"},
        {"control characters are dropped", std::string("a\0b\tc\nd\x1b[0me\x7f", 13), "abcd[0me"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fittedText(c.in), c.out) << c.name;
}

} // namespace
} // namespace tintlace
