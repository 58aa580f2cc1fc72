// The web outputs of an animation: a small document whose style sheet steps the colours, or
// the gradient, through the frames; its names its own.
#include "MarkupFixture.h"

#include "markup/MovingWeb.h"
#include "markup/TextLanguage.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>

namespace tintlace {
namespace {

using namespace testing_support;

// The name the document gives its class and keyframes.
std::string nameOf(const std::string& page) {
    // When the pattern is absent, the EXPECT fails and match[1] is an unmatched group that
    // converts to an empty string, so the checks that follow fail instead of reading past the
    // match.
    std::smatch match;
    EXPECT_TRUE(std::regex_search(page, match, std::regex("<body>\r\n<span class=\"([^\"]+)\"")))
        << page;
    return match[1];
}

bool holds(const std::string& page, const std::string& part) {
    return page.find(part) != std::string::npos;
}

TEST(MovingWeb, TheStillColoursShowAndEachChangingCharacterStepsThroughItsFrames) {
    const CharTable still = tableOf({{"a", kRed}, {"b", kRed}, {" ", kRed}, {"<", kBlue}});
    MovingPage page;
    page.frameMs = 80;
    // Each inner list is one frame, with one colour per character in table order. "a" goes red,
    // blue, red, red and "<" goes blue, red, blue, red, while "b" and the blank stay red in every
    // frame.
    page.frameColors = {{kRed, kRed, kRed, kBlue},
                        {kBlue, kRed, kRed, kRed},
                        {kRed, kRed, kRed, kBlue},
                        {kRed, kRed, kRed, kRed}};
    MarkupOptions options;
    options.editText = "ab <";
    const std::string doc = buildMovingWebMarkup(still, options, page);
    const std::string n = nameOf(doc);
    // The name is "tintlace-" followed by eight lower-case hex digits. Classes and keyframes take
    // the name with a number after it, one number for each character that changes, in table order.
    EXPECT_TRUE(std::regex_match(n, std::regex("tintlace-[0-9a-f]{8}"))) << n;

    EXPECT_EQ(doc.rfind("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                        "<title>ab &lt;</title>\r\n<style>\r\n",
                        0),
              0u)
        << doc;
    // "b" keeps its colour and takes the blank into its run; "a" and "<" move.
    EXPECT_TRUE(holds(doc, "<span aria-hidden=\"true\"><span class=\"" + n +
                               "-1\" style=\"color:#ff0000\">a</span><span "
                               "style=\"color:#ff0000\">b&nbsp;</span><span class=\"" +
                               n + "-2\" style=\"color:#0000ff\">&lt;</span></span></span><br>"))
        << doc;
    // Four frames of 80ms give 320ms. Each frame starts at a multiple of 25%, and a frame is
    // written only when its colour differs from the one before. So "a" has no 75% step, since
    // frame four repeats frame three. 0% and 100% share the first frame, which lets the loop
    // close.
    for (const std::string& rule :
         {"." + n +
              " span{animation-duration:320ms;animation-timing-function:step-end;"
              "animation-iteration-count:infinite}",
          "." + n + "-1{animation-name:" + n + "-1}",
          "@keyframes " + n + "-1{0%,100%{color:#ff0000}25%{color:#0000ff}50%{color:#ff0000}}",
          "@keyframes " + n +
              "-2{0%,100%{color:#0000ff}25%{color:#ff0000}50%{color:#0000ff}"
              "75%{color:#ff0000}}",
          "@media (prefers-reduced-motion:reduce){." + n + " span{animation:none}}"})
        EXPECT_TRUE(holds(doc, rule + "\r\n")) << rule << "\n" << doc;
    EXPECT_FALSE(holds(doc, n + "-3")) << "a colour that stays has no keyframes";

    // Two documents pasted into one page keep their names apart; the same one keeps its name.
    page.frameMs = 81;
    // A different frame length gives a different name, so two animations on one page don't share
    // classes or keyframes.
    EXPECT_NE(nameOf(buildMovingWebMarkup(still, options, page)), n);
    page.frameMs = 80;
    // Building again from the same table, options and page gives the same document byte for byte,
    // name included.
    EXPECT_EQ(buildMovingWebMarkup(still, options, page), doc);
}

TEST(MovingWeb, TheGradientMovesByItsOwnWidthAFrameAStepOrThePatternsMoveTheirCharacters) {
    const CharTable still = tableOf({{"H", kRed, 6, 32}, {"i", kBlue, 6, 32}});
    MovingPage page;
    page.frameMs = 50;
    // Three frames of 50ms give the 150ms, steps(3) animation checked below.
    page.frameColors = {{kRed, kBlue}, {kBlue, kRed}, {kRed, kBlue}};
    const GradientStops stops{PatternKind::Gradation, threeStops(kRed, 0x800080, kBlue),
                              ColorSpace::Oklab};
    const std::string doc = buildMovingCssGradient(still, MarkupOptions{}, stops, page);
    const std::string n = nameOf(doc);
    // The stops run red, purple, blue and back again over a background twice the text's width.
    // Moving it by -200% therefore returns to the first picture. The plain linear-gradient comes
    // before the one "in oklab", so a browser that can't read the second declaration keeps the
    // first. 42px comes from the style-sheet size 32.
    EXPECT_TRUE(holds(doc, "<span class=\"" + n +
                               "\" style=\"display:inline-block;white-space:pre;font-size:42px;"
                               "background-image:linear-gradient(to right,#ff0000,#800080,#0000ff,"
                               "#800080,#ff0000);background-image:linear-gradient(to right in "
                               "oklab,#ff0000,#800080,#0000ff,#800080,#ff0000);background-size:"
                               "200% 100%;-webkit-background-clip:text;background-clip:text;"
                               "color:transparent\">Hi</span><br>\r\n</body>\r\n</html>\r\n"))
        << doc;
    for (const std::string& rule :
         {"." + n + "{animation:" + n + " 150ms steps(3) infinite}",
          "@keyframes " + n + "{from{background-position:0 0}to{background-position:-200% 0}}",
          "@media (prefers-reduced-motion:reduce){." + n + "{animation:none}}"})
        EXPECT_TRUE(holds(doc, rule + "\r\n")) << rule << "\n" << doc;

    GradientStops neon = stops;
    // This pattern moves colours between characters instead of moving a gradient. Each character
    // gets keyframes, with three frames placing steps at thirds: 33.3333% and 66.6667%.
    neon.pattern = PatternKind::ThreeColorNeon;
    const std::string runs = buildMovingCssGradient(still, MarkupOptions{}, neon, page);
    EXPECT_TRUE(holds(runs, "@keyframes " + nameOf(runs) +
                                "-1{0%,100%{color:#ff0000}"
                                "33.3333%{color:#0000ff}"
                                "66.6667%{color:#ff0000}}"))
        << runs;
}

TEST(MovingWeb, TheDocumentNamesItsLanguage) {
    const CharTable still = tableOf({{"H", kRed}, {"i", kBlue}});
    MovingPage page;
    page.frameColors = {{kRed, kBlue}, {kBlue, kRed}};
    page.language = "ko";
    // The lang attribute goes on the html element for the gradient pattern, for the Impact pattern
    // and, below, for the run document.
    for (const PatternKind pattern : {PatternKind::Gradation, PatternKind::Impact}) {
        const GradientStops stops{pattern, threeStops(kRed, 0, kBlue), ColorSpace::Srgb};
        EXPECT_TRUE(buildMovingCssGradient(still, MarkupOptions{}, stops, page)
                        .starts_with("<!DOCTYPE html>\r\n<html lang=\"ko\">\r\n<head>"));
    }
    EXPECT_TRUE(buildMovingWebMarkup(still, MarkupOptions{}, page)
                    .starts_with("<!DOCTYPE html>\r\n<html lang=\"ko\">\r\n<head>"));
}

TEST(MovingWeb, ATextShowsItsLanguageByItsKanaOrHangul) {
    struct Case {
        const char* text;
        std::optional<std::string> language;
    };
    // Kana means "ja" and Hangul means "ko". Kanji alone could be either, so it gives none, and so
    // does text that mixes kana with Hangul. The invalid bytes in front of the kana are passed
    // over, so "ja" still stands.
    const Case cases[] = {
        {"こんにちは", "ja"},   {"カタカナ", "ja"},         {"ｶﾀｶﾅ", "ja"},
        {"漢字とかな", "ja"},   {"안녕하세요", "ko"},       {"Hello", std::nullopt},
        {"漢字", std::nullopt}, {"かな한글", std::nullopt}, {"😀", std::nullopt},
        {"", std::nullopt},     {"\xFF\xFEかな", "ja"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageOfText(c.text), c.language) << c.text;
}

} // namespace
} // namespace tintlace
