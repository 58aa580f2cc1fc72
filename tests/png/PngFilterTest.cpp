// Row filters, the measures of the adaptive choice and the choice itself, checked on rows
// built by hand. A round trip cannot catch a wrong choice (every filter decodes), so these
// tests look at the type byte itself.
#include "png/PngFilter.h"
#include "png/PngStream.h"
#include "png/PngZlib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

namespace tintlace {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(PngFilter, PaethPredictor) {
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {10, 20, 10, 20}, // above is exact
        {20, 10, 10, 20}, // left is exact
        {10, 20, 15, 15}, // upper left is nearest
        {10, 10, 0, 10},  // left and above tie: left
        {4, 6, 0, 6},     {0, 0, 0, 0}, {255, 255, 0, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaethPredictor(c.a, c.b, c.c), c.expected) << c.a << "," << c.b << "," << c.c;
}

TEST(PngFilter, EachTypeFiltersAsDefined) {
    const Bytes cur = {10, 20, 30, 40, 50, 60};
    const Bytes prev = {5, 15, 25, 100, 0, 200};
    struct Case {
        int type;
        Bytes out;
    };
    const Case cases[] = {
        {0, {0, 10, 20, 30, 40, 50, 60}},
        {1, {1, 10, 20, 30, 30, 30, 30}},
        {2, {2, 5, 5, 5, 196, 50, 116}},
        {3, {3, 8, 13, 18, 241, 40, 201}},
        {4, {4, 5, 5, 5, 196, 50, 116}},
        {9, {0, 10, 20, 30, 40, 50, 60}}, // unknown types filter as None
    };
    for (const Case& c : cases) {
        Bytes out(7);
        FilterRow(c.type, cur.data(), prev.data(), 6, 3, out.data());
        EXPECT_EQ(out, c.out) << "type " << c.type;
    }
    // Paeth picking above, upper left, above and left in turn.
    const Bytes cur2 = {10, 30, 50, 9}, prev2 = {15, 20, 60, 60};
    Bytes out(5);
    FilterRow(4, cur2.data(), prev2.data(), 4, 1, out.data());
    EXPECT_EQ(out, (Bytes{4, 251, 15, 246, 215}));
}

// Long rows take the wide paths of the filters: compare them with the plain definition.
TEST(PngFilter, LongRowsMatchThePlainDefinition) {
    std::mt19937 random(21);
    for (int bpp = 1; bpp <= 4; ++bpp) {
        for (int n : {bpp, 15, 16, 17, 40, 333}) {
            Bytes cur(static_cast<std::size_t>(n)), prev(static_cast<std::size_t>(n));
            for (std::size_t i = 0; i < cur.size(); ++i) {
                // Few distinct values, so that Paeth's ties are common.
                cur[i] = static_cast<std::uint8_t>(random() % 4 * 85);
                prev[i] = static_cast<std::uint8_t>(random() % 4 * 85);
            }
            for (int type = 0; type <= 4; ++type) {
                Bytes expected(static_cast<std::size_t>(n) + 1);
                expected[0] = static_cast<std::uint8_t>(type);
                for (int i = 0; i < n; ++i) {
                    const int a = i >= bpp ? cur[i - bpp] : 0;
                    const int b = prev[i];
                    const int c = i >= bpp ? prev[i - bpp] : 0;
                    const int predictor[] = {0, a, b, (a + b) / 2, PaethPredictor(a, b, c)};
                    expected[i + 1] = static_cast<std::uint8_t>(cur[i] - predictor[type]);
                }
                Bytes out(static_cast<std::size_t>(n) + 1);
                FilterRow(type, cur.data(), prev.data(), n, bpp, out.data());
                ASSERT_EQ(out, expected)
                    << "type " << type << ", bpp " << bpp << ", " << n << " bytes";
            }
        }
    }
}

TEST(PngFilter, ResidualSumCountsSignedMagnitudes) {
    const Bytes row = {0, 1, 255, 128, 127, 129};
    EXPECT_EQ(ResidualSum(row.data(), 6), 0u + 1 + 1 + 128 + 127 + 127);
    // Long rows take the wide path: compare it with the plain definition.
    std::mt19937 random(4);
    for (int n : {0, 15, 16, 17, 31, 40, 333}) {
        Bytes bytes(static_cast<std::size_t>(n));
        std::uint64_t expected = 0;
        for (auto& b : bytes) {
            b = static_cast<std::uint8_t>(random());
            expected += b < 128 ? b : 256 - b;
        }
        EXPECT_EQ(ResidualSum(bytes.data(), n), expected) << n << " bytes";
    }
}

// Pixels of `bpp` bytes from a list of colours, each colour's bytes taken from its low bits.
Bytes pixelsOf(const std::vector<std::uint32_t>& colors, int bpp) {
    Bytes row;
    for (std::uint32_t c : colors)
        for (int i = 0; i < bpp; ++i)
            row.push_back(static_cast<std::uint8_t>(c >> (8 * i)));
    return row;
}

bool fewColors(const Bytes& row, int bpp) {
    std::vector<std::uint8_t> seen(std::bit_ceil(row.size() * 8));
    return RowHasFewColors(row.data(), static_cast<int>(row.size()), bpp, seen.data(),
                           static_cast<int>(seen.size()));
}

TEST(PngFilter, FewColorsMeansRecurringColors) {
    std::mt19937 random(9);
    std::vector<std::uint32_t> noise(200), ramp, text;
    for (auto& c : noise)
        c = random() & 0xFFFFFF;
    for (std::uint32_t level = 0; level < 100; ++level) // each colour twice, never again
        ramp.insert(ramp.end(), 2, level * 0x010101);
    for (int glyph = 0; glyph < 30; ++glyph) // background, then blends into a glyph colour
        text.insert(text.end(), {0xF0F0F0, 0xF0F0F0, 0xA0C0F0, 0x4080F0, 0xA0C0F0});
    struct Case {
        const char* name;
        std::vector<std::uint32_t> colors;
        int bpp;
        bool few;
    };
    const Case cases[] = {
        {"one colour", std::vector<std::uint32_t>(50, 0x123456), 3, true},
        {"text on a background", text, 3, true},
        {"noise", noise, 3, false},
        {"runs of colours that do not come back", ramp, 3, false},
        // Seven new colours in eight changes is the most that still counts as few.
        {"7 of 8 changes new", {1, 2, 3, 4, 5, 6, 7, 1}, 3, true},
        {"9 of 10 changes new", {1, 2, 3, 4, 5, 6, 7, 8, 9, 1}, 3, false},
        {"alpha tells colours apart", {0x01000001, 0x02000001, 0x03000001, 0x04000001}, 4, false},
        {"alpha that recurs", {0x01000001, 0x02000001, 0x01000001, 0x02000001}, 4, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fewColors(pixelsOf(c.colors, c.bpp), c.bpp), c.few) << c.name;
}

// Row buffers and the row state for SelectRowFilter.
struct RowBench {
    RowBench(const Bytes& current, const Bytes& previous, int pixelBits, int filterType = gpfJust,
             bool palette = false)
        : cur(current), prev(previous), out(cur.size() + 1), trial(cur.size() + 1),
          seen(std::bit_ceil(cur.size() * 8)) {
        info.CurLine = cur.data();
        info.PrevLine = prev.data();
        info.OutLine = out.data();
        info.TrialLine = trial.data();
        info.ColorSeen = seen.data();
        info.ColorSeenBytes = static_cast<int>(seen.size());
        info.LineBytes = static_cast<int>(cur.size()) + 1;
        info.PixelBits = pixelBits;
        info.FilterType = filterType;
        info.PaletteRows = palette;
    }
    // The chosen type; the row left in OutLine must be that filter's row.
    int chosen() {
        SelectRowFilter(info);
        const int type = info.OutLine[0];
        Bytes expected(cur.size() + 1);
        FilterRow(type, cur.data(), prev.data(), static_cast<int>(cur.size()),
                  (info.PixelBits + 7) / 8, expected.data());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), info.OutLine)) << "type " << type;
        return type;
    }
    Bytes cur, prev, out, trial, seen;
    TPNGInfo info;
};

Bytes greyRamp() {
    Bytes row;
    for (int level = 0; level <= 90; level += 10)
        row.insert(row.end(), 3, static_cast<std::uint8_t>(level));
    return row;
}

TEST(PngFilter, AdaptiveChoiceOnHandBuiltRows) {
    std::mt19937 random(3);
    Bytes noise(60);
    for (auto& b : noise)
        b = static_cast<std::uint8_t>(random());
    Bytes nibbles; // a 4-bit ramp whose Sub row would be uniform
    for (int i = 0; i < 20; ++i)
        nibbles.push_back(static_cast<std::uint8_t>(i * 13));
    Bytes greyCycles; // 8-bit grey levels rising by 4, twice over: Sub leaves only 4s
    for (int i = 0; i < 128; ++i)
        greyCycles.push_back(static_cast<std::uint8_t>(i % 64 * 4));
    const Bytes text = pixelsOf({0xF0F0F0, 0xF0F0F0, 0xA0C0F0, 0x4080F0, 0xA0C0F0, 0xF0F0F0,
                                 0xA0C0F0, 0x4080F0, 0xA0C0F0, 0xF0F0F0},
                                3);
    struct Case {
        const char* name;
        Bytes cur, prev;
        int pixelBits;
        bool palette;
        int type;
    };
    const Case cases[] = {
        {"all black: one colour, None", Bytes(30), Bytes(30), 24, false, 0},
        // Paeth against a zero row predicts from the left, as Sub: the tie keeps Sub.
        {"grey ramp: Sub, ahead of Paeth's equal row", greyRamp(), Bytes(30), 24, false, 1},
        {"repeated noise: Up", noise, noise, 24, false, 2},
        {"repeated noise of RGBA pixels: Up", noise, noise, 32, false, 2},
        {"text colours: None although Up would be zeros", text, text, 24, false, 0},
        {"grey levels recur but are predicted: Sub", greyCycles, Bytes(128), 8, false, 1},
        {"palette indices: None", noise, noise, 8, true, 0},
        {"4-bit rows: None", nibbles, Bytes(20), 4, false, 0},
    };
    for (const Case& c : cases) {
        RowBench bench(c.cur, c.prev, c.pixelBits, gpfJust, c.palette);
        EXPECT_EQ(bench.chosen(), c.type) << c.name;
    }
}

TEST(PngFilter, FixedFilterSettings) {
    const Bytes cur = {1, 2, 3, 4, 5, 6}, prev = {6, 5, 4, 3, 2, 1};
    struct Case {
        int filter, type;
    };
    const Case cases[] = {{gpfNone, 0},  {gpfSub, 1}, {gpfUp, 2}, {gpfAvg, 3},
                          {gpfPaeth, 4}, {6, 0},      {200, 0}};
    for (const Case& c : cases) {
        RowBench bench(cur, prev, 24, c.filter);
        EXPECT_EQ(bench.chosen(), c.type) << "filter setting " << c.filter;
    }
}

} // namespace
} // namespace tintlace
