// Texts made without Qt: the arguments filled in, and the translator the Qt layer installs.
#include "platform/UserText.h"
#include "platform/UserError.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tintlace {
namespace {

TEST(UserText, FillsTheArgumentsInOnePass) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> arguments;
        std::string expected;
    };
    const Case cases[] = {
        {"ファイル %1 を作成できません", {"/a b/c.png"}, "ファイル /a b/c.png を作成できません"},
        {"%2 として %1", {"x", "y"}, "y として x"},
        {"%1 に %2", {"%2", "z"}, "%2 に z"}, // an argument is not read again
        {"%1 と %3", {"a"}, "a と %3"},       // a missing argument leaves its place
        {"100% %0 %", {}, "100% %0 %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(userText(TextSource{"UserError", c.text}, c.arguments), c.expected) << c.text;
}

TEST(UserText, ErrorsComeTranslatedOnceATranslatorIsInstalled) {
    EXPECT_STREQ(cannotCreateFileError("/x.png").what(), "ファイル /x.png を作成できません");
    setTextTranslator([](TextSource source) -> std::string {
        return std::strcmp(source.text, "ファイル %1 を作成できません") == 0
                   ? "Cannot create the file %1"
                   : source.text;
    });
    EXPECT_STREQ(cannotCreateFileError("/x.png").what(), "Cannot create the file /x.png");
    EXPECT_STREQ(cannotOpenFileError("/x.png").what(), "ファイル /x.png は開けません");
    setTextTranslator(nullptr);
    EXPECT_STREQ(cannotCreateFileError("/x.png").what(), "ファイル /x.png を作成できません");
}

} // namespace
} // namespace tintlace
