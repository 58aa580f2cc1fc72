#include "design/DesignOutputs.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

TEST(PreviewFaceName, NoFontEntryDrawsWithTheDefaultGothic) {
    struct Case {
        const char* entry; // UTF-8
        const char* face;  // UTF-8
    };
    for (const Case& c : {Case{"（種類を指定しない）", "ＭＳ Ｐゴシック"},
                          Case{"@ Serif", "MS Serif"}, Case{"@ Cursive", "Lucida Handwriting"},
                          Case{"* Arial", "Arial"}, Case{"* ＭＳ Ｐ明朝", "ＭＳ Ｐ明朝"}})
        EXPECT_EQ(previewFaceName(c.entry), c.face) << c.entry;
}

TEST(FittedText, CutsOnACharacterBoundaryAndDropsWhatIsNotText) {
    const std::string kana = "あ"; // two bytes in code page 932
    std::string emoji127, emoji128;
    for (int i = 0; i < 127; ++i)
        emoji127 += "\U0001F600";
    emoji128 = emoji127 + "\U0001F600";
    struct Case {
        const char* name;
        std::string in, out;
    };
    const Case cases[] = {
        {"short text unchanged", "abc", "abc"},
        {"255 units kept", std::string(255, 'a'), std::string(255, 'a')},
        {"256 units cut", std::string(256, 'a'), std::string(255, 'a')},
        {"a double-byte character across the limit is left out", std::string(254, 'a') + kana,
         std::string(254, 'a')},
        {"127 emoji fit, the 128th is cut", emoji128, emoji127},
        {"a truncated UTF-8 sequence is dropped", "ab\xE3\x81", "ab"},
        {"a byte that is not UTF-8 is dropped",
         "a\xA0"
         "b",
         "ab"},
        {"control characters are dropped", std::string("a\0b\tc\nd\x1b[0me\x7f", 13), "abcd[0me"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fittedText(c.in), c.out) << c.name;
}

} // namespace
} // namespace tintlace
