// The language of the user interface follows the first of the system's preferred languages.
#include "translation/UiLanguage.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

TEST(UiLanguage, JapaneseOnlyWhenJapaneseComesFirst) {
    struct Case {
        QStringList preferred;
        UiLanguage expected;
    };
    const Case cases[] = {
        {{"ja-JP"}, UiLanguage::Japanese},
        {{"ja"}, UiLanguage::Japanese},
        {{"ja_JP", "en-US"}, UiLanguage::Japanese},
        {{"en-US", "ja-JP"}, UiLanguage::English},
        {{"de-DE"}, UiLanguage::English},
        {{"C"}, UiLanguage::English},
        {{"jam"}, UiLanguage::English}, // Jamaican Creole, not Japanese
        {{}, UiLanguage::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(uiLanguageOf(c.preferred), c.expected) << c.preferred.join(',').toStdString();
}

} // namespace
} // namespace tintlace
