/*
 * Checks how font entries become names and how the font list is built and searched. A
 * parameterised table runs every entry through stripFontMarks, displayFontName and
 * markupFontFamily. For markup, Japanese families get fallback families chosen by what characters
 * the name holds. The buildFontList tests cover marking, dropping, de-duplicating and ordering
 * system family names, with the no-font entry kept first. indexOfEntry is checked for exact,
 * ASCII-case-blind matching.
 */
#include "markup/FontNames.h"

#include "MarkupFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tintlace {
namespace {

// One row per entry: its test name, the list entry, and the expected results of the three name
// functions.
struct NameCase {
    std::string name;
    std::string entry, stripped, display, markup; // UTF-8
};

class FontNameTable : public testing::TestWithParam<NameCase> {};

TEST_P(FontNameTable, TurnsAnEntryIntoItsNames) {
    const NameCase& c = GetParam();
    EXPECT_EQ(stripFontMarks(std::string(c.entry)), std::string(c.stripped));
    EXPECT_EQ(displayFontName(std::string(c.entry)), std::string(c.display));
    EXPECT_EQ(markupFontFamily(std::string(c.entry)), std::string(c.markup));
}

// "@ " generics get a display name of their own, but their markup family is the bare generic name.
const NameCase kNameCases[] = {
    {"GenericSerif", "@ Serif", "Serif", "MS Serif", "Serif"},
    {"GenericSansSerif", "@ Sans-Serif", "Sans-Serif", "MS Sans Serif", "Sans-Serif"},
    {"GenericCursive", "@ Cursive", "Cursive", "Lucida Handwriting", "Cursive"},
    {"CommonArial", "* Arial", "Arial", "Arial", "Arial"},
    {"CommonPGothic", "* ＭＳ Ｐゴシック", "ＭＳ Ｐゴシック", "ＭＳ Ｐゴシック",
     "ＭＳ Ｐゴシック,Osaka"},
    {"CommonPMincho", "* ＭＳ Ｐ明朝", "ＭＳ Ｐ明朝", "ＭＳ Ｐ明朝", "ＭＳ Ｐ明朝,平成明朝"},
    {"UnmarkedMsGothic", "ＭＳ ゴシック", "ＭＳ ゴシック", "ＭＳ ゴシック", "ＭＳ ゴシック,Osaka"},
    {"SoeiKaku", "サンプル創英角", "サンプル創英角", "サンプル創英角",
     "サンプル創英角,ＭＳ Ｐゴシック,Osaka"},
    {"Shotai", "サンプル書体", "サンプル書体", "サンプル書体", "サンプル書体,ＭＳ Ｐ明朝,平成明朝"},
    // Test 1 appends a name holding ＭＳ, so test 2 no longer fires; tests 3 and 4 both do.
    {"MinchoGothic", "サンプル明朝ゴシック", "サンプル明朝ゴシック", "サンプル明朝ゴシック",
     "サンプル明朝ゴシック,ＭＳ Ｐゴシック,Osaka,平成明朝"},
    {"HalfWidthGothic", "HGｺﾞｼｯｸE", "HGｺﾞｼｯｸE", "HGｺﾞｼｯｸE", "HGｺﾞｼｯｸE,ＭＳ Ｐゴシック,Osaka"},
    {"SoeiKakuHalfWidth", "HGS創英角ﾎﾟｯﾌﾟ体", "HGS創英角ﾎﾟｯﾌﾟ体", "HGS創英角ﾎﾟｯﾌﾟ体",
     "HGS創英角ﾎﾟｯﾌﾟ体,ＭＳ Ｐゴシック,Osaka"},
    {"PopTai", "サンプルPOP体", "サンプルPOP体", "サンプルPOP体",
     "サンプルPOP体,ＭＳ Ｐゴシック,Osaka"},
    {"NoFontUnchanged", "（種類を指定しない）", "（種類を指定しない）", "（種類を指定しない）",
     "（種類を指定しない）"},
    // Marks count only at the start; "* " then "@ " are stripped in that order.
    {"MarkInsideKept", "Foo* Bar", "Foo* Bar", "Foo* Bar", "Foo* Bar"},
    {"StarThenAt", "* @ Serif", "Serif", "MS Serif", "Serif"},
    {"AtThenStarKeepsStar", "@ * Arial", "* Arial", "* Arial", "* Arial"},
    // The generic mapping regards case.
    {"LowerSerifNotMapped", "@ serif", "serif", "serif", "serif"},
};

// The lambda names each instantiation after the row's name, so names must be unique and only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Entries, FontNameTable, testing::ValuesIn(kNameCases),
                         [](const auto& info) { return info.param.name; });

// A name with "Ｍ" and "Ｓ" apart holds no "ＭＳ" and gets the fallback.
TEST(FontNames, TestsMatchWholeCharactersOnly) {
    // "l" stands between "Ｍ" and "Ｓ", so only the ゴシック content matches and the gothic fallback is
    // appended.
    const std::string name = std::string("ゴシックＭ") + "l" + std::string("Ｓ");
    EXPECT_EQ(markupFontFamily(name), name + std::string(",ＭＳ Ｐゴシック,Osaka"));
}

TEST(FontList, BuildsMarksFiltersAndSorts) {
    // The input mixes several cases. "Verdana" is given twice. "@" names are vertical faces, and
    // one name holds "@" inside. "arial" and "Arial" differ only in case, and so do "Zeta" and
    // "zeta".
    const std::vector<std::string> families = {"Verdana",
                                               "@" + std::string("ＭＳ ゴシック"),
                                               "Fancy@Face",
                                               "arial",
                                               "Arial",
                                               "Zeta",
                                               "zeta",
                                               "Verdana",
                                               std::string("ＭＳ Ｐ明朝"),
                                               std::string("ＭＳ ゴシック"),
                                               "Courier",
                                               "courier new"};
    // The expected list drops the second Verdana, both "@" names and "zeta". It gives "* " to
    // Arial, Verdana and ＭＳ Ｐ明朝 but keeps "arial" plain. After the no-font entry, entries run
    // case-blind in character order, so "* " comes before "@ " and both come before plain names.
    const std::vector<std::string> expected = {
        noFontEntry(), "* Arial",      "* Verdana", "* " + std::string("ＭＳ Ｐ明朝"),
        "@ Cursive",   "@ Sans-Serif", "@ Serif",   "arial",
        "Courier",     "courier new",  "Zeta",      std::string("ＭＳ ゴシック")};
    EXPECT_EQ(buildFontList(families), expected);
}

TEST(FontList, NamesBeyondTheCodePageAreListedAfterTheOthers) {
    const std::vector<std::string> expected = {noFontEntry(), "@ Cursive", "@ Sans-Serif",
                                               "@ Serif",     "zeta",      "ゴシック",
                                               "Éclair",      "나눔고딕"};
    // Éclair and 나눔고딕 come after zeta and ゴシック, whatever the input order.
    EXPECT_EQ(buildFontList({"나눔고딕", "Éclair", "ゴシック", "zeta"}), expected);
}

TEST(FontList, NoFontEntryStaysFirst) {
    const auto list = buildFontList({std::string("ａａａ"), "!bang", "0digit"});
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0], std::string("（種類を指定しない）"));
    // "!" sorts before the "* " and "@ " entries, yet the no-font entry stays ahead of it.
    EXPECT_EQ(list[1], "!bang");
}

// The full-width blank ends in the byte of "@"; such a name is still listed.
TEST(FontList, TrailByteThatLooksLikeAtSignIsNotAnAtSign) {
    const std::string name = std::string("ＭＳ　明朝");
    const auto list = buildFontList({name});
    // The name is listed unchanged, without a mark.
    EXPECT_NE(std::find(list.begin(), list.end(), name), list.end());
}

TEST(FontList, IndexOfIgnoresAsciiCaseOnly) {
    const std::vector<std::string> entries = {noFontEntry(), "* Arial", std::string("アイ")};
    // Only ASCII letters fold, and the whole entry must match, so the "* " mark matters.
    EXPECT_EQ(indexOfEntry(entries, "* ARIAL"), 1);
    EXPECT_EQ(indexOfEntry(entries, "Arial"), -1);
    EXPECT_EQ(indexOfEntry(entries, std::string("アイ")), 2);
    EXPECT_EQ(indexOfEntry(entries, std::string("ｱｲ")), -1) << "no width folding";
    EXPECT_EQ(indexOfEntry(entries, noFontEntry()), 0);
    // An empty list, like any miss, gives -1.
    EXPECT_EQ(indexOfEntry({}, "x"), -1);
}

} // namespace
} // namespace tintlace
