#include "platform/Cp932.h"
#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tintlace {
namespace {

std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

TEST(Cp932, EveryAcceptedCharacterComesBackUnchanged) {
    int accepted = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue; // surrogates are no characters of their own
        const std::string utf8 = utf8Of(c);
        const std::optional<std::string> cp932 = utf8ToCp932(utf8);
        if (!cp932)
            continue;
        ++accepted;
        EXPECT_EQ(cp932ToUtf8(*cp932), utf8) << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
    // 128 ASCII, 63 half-width katakana and the several thousand double-byte characters.
    EXPECT_GT(accepted, 7000);
}

TEST(Cp932, EveryCharacterOfTheCodePageIsAccepted) {
    // Each single byte and lead/trail pair that decodes to a character must be accepted back.
    // Duplicates (NEC and IBM extensions) may come back as the other code of the same character.
    auto check = [](const std::string& bytes) {
        const std::string utf8 = cp932ToUtf8(bytes);
        if (utf8.find("\xEF\xBF\xBD") != std::string::npos)
            return;
        const std::optional<std::string> back = utf8ToCp932(utf8);
        ASSERT_TRUE(back) << hex(bytes);
        EXPECT_EQ(cp932ToUtf8(*back), utf8) << hex(bytes);
    };
    for (int b = 0; b < 0x100; ++b)
        if (!isLeadByte(static_cast<unsigned char>(b)))
            check(std::string(1, static_cast<char>(b)));
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLeadByte(static_cast<unsigned char>(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail)
            check({static_cast<char>(lead), static_cast<char>(trail)});
    }
}

TEST(Cp932, LookAlikesAreRefusedAndTheirFullWidthFormsKept) {
    struct Case {
        const char* name;
        std::string utf8;
        std::optional<std::string> cp932;
    };
    const Case cases[] = {
        {"yen sign, not a backslash", "¥", std::nullopt},
        {"overline, not a tilde", "‾", std::nullopt},
        {"wave dash, not the full-width tilde", "〜", std::nullopt},
        {"minus sign, not the full-width hyphen-minus", "−", std::nullopt},
        {"cent sign", "¢", std::nullopt},
        {"pound sign", "£", std::nullopt},
        {"not sign", "¬", std::nullopt},
        {"tag letter A, which iconv drops", utf8Of(0xE0041), std::nullopt},
        {"one look-alike refuses the whole text", "C:¥temp", std::nullopt},
        {"not UTF-8", "\xFF", std::nullopt},
        {"backslash and tilde", "\\~", "\\~"},
        {"full-width tilde", "～", "\x81\x60"},
        {"full-width reverse solidus", "＼", "\x81\x5F"},
        {"full-width hyphen-minus", "－", "\x81\x7C"},
        {"full-width cent, pound and not signs", "￠￡￢", "\x81\x91\x81\x92\x81\xCA"},
        {"hiragana", "あ", "\x82\xA0"},
        {"empty text", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8ToCp932(c.utf8), c.cp932) << c.name;
}

TEST(Cp932, AsciiIsKeptAsItIsWithOrWithoutOtherCharacters) {
    // Text of ASCII alone is passed through without the converter; beside a character that
    // needs it, the converter must give the very same bytes for the ASCII part.
    std::string ascii;
    for (int c = 0; c < 0x80; ++c)
        ascii += static_cast<char>(c);
    EXPECT_EQ(utf8ToCp932(ascii), ascii);
    EXPECT_EQ(cp932ToUtf8(ascii), ascii);
    EXPECT_EQ(utf8ToCp932(ascii + "あ"), ascii + "\x82\xA0");
    EXPECT_EQ(cp932ToUtf8(ascii + "\x82\xA0"), ascii + "あ");
}

} // namespace
} // namespace tintlace
