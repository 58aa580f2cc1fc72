#include "StoreTestSupport.h"

#include "store/SchemeDesign.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

using testing::messageOf;
using testing::TempDir;

std::optional<std::string> noFont(const std::string&) {
    return std::nullopt;
}

TEST(SchemeDesign, ColoursOutOfRangeAreClampedSoThatTheSavedFileLoadsAgain) {
    struct Case {
        const char* stored;
        Color loaded;
        const char* saved;
    };
    // The four colour lines of one file, in the order background, shadow, light and dark edge.
    const Case cases[4] = {
        {"-1", 0, "0"},
        {"-2147483648", 0, "0"},
        {"16777216", 0xFFFFFF, "16777215"},
        {"1193046", 0x123456, "1193046"},
    };
    const int colorLines[4] = {SchemeLine::Background, SchemeLine::ShadowColor,
                               SchemeLine::LightEdgeColor, SchemeLine::DarkEdgeColor};
    std::vector<std::string> lines = schemeFileLines(SchemeData{});
    for (int i = 0; i < 4; ++i)
        lines[colorLines[i]] = cases[i].stored;
    TempDir dir;
    writeSchemeLines(dir / "odd.tlc", lines);

    Design design;
    loadSchemeFile(dir / "odd.tlc", design, false, noFont);
    const Color loaded[4] = {design.picture.background, design.picture.shadowColor,
                             design.picture.lightEdgeColor, design.picture.darkEdgeColor};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(loaded[i], cases[i].loaded) << cases[i].stored;

    writeSchemeLines(dir / "saved.tlc", schemeFileLines(schemeDataOf(design)));
    const std::vector<std::string> saved = readSchemeLines(dir / "saved.tlc");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(saved.at(colorLines[i]), cases[i].saved) << cases[i].stored;

    Design again;
    EXPECT_EQ(messageOf([&] { loadSchemeFile(dir / "saved.tlc", again, false, noFont); }), "");
    EXPECT_EQ(again, design);
}

TEST(SchemeDesign, InterpolationIsALine31OnlyWhenItIsNotSrgb) {
    struct Case {
        ColorSpace space;
        std::size_t lines;
        const char* line31;
    };
    for (const Case& c : {Case{ColorSpace::Srgb, 30, ""}, Case{ColorSpace::Oklab, 31, "1"},
                          Case{ColorSpace::Oklch, 31, "2"}}) {
        Design design;
        design.interpolation = c.space;
        const std::vector<std::string> lines = schemeFileLines(schemeDataOf(design));
        ASSERT_EQ(lines.size(), c.lines);
        if (c.lines == 31) {
            EXPECT_EQ(lines[30], c.line31);
        }
        Design loaded;
        loaded.interpolation = ColorSpace::Oklch; // a load always sets it
        loadSchemeLines(lines, loaded, false, noFont);
        EXPECT_EQ(loaded.interpolation, c.space);
    }
    // A line 31 this program does not know reads as sRGB and does not fail the load.
    std::vector<std::string> lines = schemeFileLines(SchemeData{});
    lines.push_back("lab?");
    Design design;
    EXPECT_EQ(messageOf([&] { loadSchemeLines(lines, design, false, noFont); }), "");
    EXPECT_EQ(design.interpolation, ColorSpace::Srgb);
}

} // namespace
} // namespace tintlace
