#include "platform/Extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <compare>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ostream>

namespace tintlace {

// Failure messages show the exact value.
void PrintTo(const Extended& x, std::ostream* os) {
    *os << (x.isNegative() ? "-0x" : "0x") << std::hex << x.significand() << std::dec << " x 2^"
        << x.exponent();
}

namespace {

constexpr std::uint64_t Top = std::uint64_t{1} << 63;
constexpr std::uint64_t AllOnes = ~std::uint64_t{0};

// significand x 2^exponent
Extended num(std::uint64_t significand, int exponent, bool negative = false) {
    return Extended::fromParts(negative, significand, exponent);
}

Extended ext(std::int64_t value) {
    return Extended::fromInt(value);
}

// The expected results were worked out with exact fractions, then rounded by hand rules.
TEST(Extended, EachOperationRoundsOnceToNearestEven) {
    struct Case {
        const char* name;
        Extended a;
        char op;
        Extended b;
        Extended expected;
    };
    const std::int64_t two32 = std::int64_t{1} << 32;
    const Case cases[] = {
        {"1/3 rounds up", ext(1), '/', ext(3), num(0xAAAAAAAAAAAAAAAB, -65)},
        {"2/3 rounds up", ext(2), '/', ext(3), num(0xAAAAAAAAAAAAAAAB, -64)},
        {"1/10 rounds up", ext(1), '/', ext(10), num(0xCCCCCCCCCCCCCCCD, -67)},
        {"exact quotient keeps the sign", ext(-15), '/', ext(3), ext(-5)},
        {"negative over negative", ext(-1), '/', ext(-3), num(0xAAAAAAAAAAAAAAAB, -65)},
        // 24 / 90 x 90 is 24 exactly; with the step rounded up, the product lands just above
        // and 36 minus it just below 12.
        {"24/90", ext(24), '/', ext(90), num(0x8888888888888889, -65)},
        {"times 90 passes 24", num(0x8888888888888889, -65), '*', ext(90),
         num(0xC000000000000001, -59)},
        {"36 minus it falls below 12", ext(36), '-', num(0xC000000000000001, -59),
         num(0xBFFFFFFFFFFFFFFE, -60)},
        // (2^32 + 1)^2 = 2^64 + 2^33 + 1: halfway, the even neighbour is below.
        {"product tie rounds down to even", ext(two32 + 1), '*', ext(two32 + 1),
         num(0x8000000100000000, 1)},
        // (2^32 + 3)(2^32 + 1) = 2^64 + 2^34 + 3: halfway, the even neighbour is above.
        {"product tie rounds up to even", ext(two32 + 3), '*', ext(two32 + 1),
         num(0x8000000200000002, 1)},
        {"-3 x 5", ext(-3), '*', ext(5), ext(-15)},
        {"2^64 + 1: tie, stays even", num(Top, 1), '+', ext(1), num(Top, 1)},
        {"2^64 + 3: tie, up to even", num(Top, 1), '+', ext(3), num(Top + 2, 1)},
        {"carry out of the top bit", num(AllOnes, 0), '+', ext(1), num(Top, 1)},
        {"carry, exact", num(AllOnes, 0), '+', num(AllOnes, 0), num(AllOnes, 1)},
        {"1 + 2^-64: tie, stays even", ext(1), '+', num(Top, -127), ext(1)},
        {"(1 + 2^-63) + 2^-64: tie, up to even", num(Top | 1, -63), '+', num(Top, -127),
         num(Top | 2, -63)},
        {"1 - 2^-65: tie between 1 - 2^-64 and 1", ext(1), '-', num(Top, -128), ext(1)},
        // Below 1 the spacing halves; a bit far below the cut decides against the tie.
        {"1 - (2^-65 + 2^-128): past the tie", ext(1), '-', num(Top | 1, -128), num(AllOnes, -64)},
        {"1 - 2^-70 rounds back to 1", ext(1), '-', num(Top, -133), ext(1)},
        {"cancellation is exact", num(Top | 1, -63), '-', ext(1), num(Top, -126)},
        {"x - x is zero", ext(7), '-', ext(7), Extended{}},
        {"-1 - 1", ext(-1), '-', ext(1), ext(-2)},
        {"-1 + 3", ext(-1), '+', ext(3), ext(2)},
        {"0 - 5", Extended{}, '-', ext(5), ext(-5)},
        {"0 x -5", Extended{}, '*', ext(-5), Extended{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        switch (c.op) {
        case '+':
            EXPECT_EQ(c.a + c.b, c.expected);
            EXPECT_EQ(c.b + c.a, c.expected);
            break;
        case '-':
            EXPECT_EQ(c.a - c.b, c.expected);
            EXPECT_EQ(c.b - c.a, -c.expected);
            break;
        case '*':
            EXPECT_EQ(c.a * c.b, c.expected);
            EXPECT_EQ(c.b * c.a, c.expected);
            break;
        case '/':
            EXPECT_EQ(c.a / c.b, c.expected);
            break;
        }
    }
}

TEST(Extended, ConversionsFromIntAndDoubleAreExact) {
    EXPECT_EQ(ext(std::numeric_limits<std::int64_t>::min()), num(Top, 0, true));
    EXPECT_EQ(ext(std::numeric_limits<std::int64_t>::max()), num(AllOnes >> 1, 0));
    EXPECT_EQ(Extended::fromDouble(0.5), num(Top, -64));
    EXPECT_EQ(Extended::fromDouble(-3.0), ext(-3));
    EXPECT_EQ(Extended::fromDouble(0.47), num(0xF0A3D70A3D70A000, -65));
    EXPECT_EQ(Extended::fromDouble(0x1p-1074), num(Top, -1137)); // the least subnormal
    EXPECT_EQ(Extended::fromDouble(DBL_MAX), num(0xFFFFFFFFFFFFF800, 960));
    EXPECT_TRUE(Extended::fromDouble(-0.0).isZero());
    EXPECT_FALSE(Extended::fromDouble(-0.0).isNegative());
}

TEST(Extended, ToDoubleRoundsToNearestEven) {
    struct Case {
        Extended value;
        double expected;
    };
    const Case cases[] = {
        {num(Top | 1 << 10, -63), 1.0},                    // 1 + 2^-53: tie, stays even
        {num(Top | 1 << 10 | 1, -63), 1.0 + 0x1p-52},      // just past the tie
        {num(Top | 3 << 10, -63), 1.0 + 0x1p-51},          // tie, up to even
        {num(AllOnes, -63), 2.0},                          // carries into the exponent
        {num(Top | 3 << 10, -63, true), -(1.0 + 0x1p-51)}, // the same below zero
        // 1 + 2^-53 + 2^-70 becomes 1 + 2^-53 at 64 bits, and that is a tie at 53.
        {num(Top | 1 << 10, -63) + num(Top, -133), 1.0},
        {Extended{}, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.toDouble(), c.expected) << testing::PrintToString(c.value);
}

TEST(Extended, TruncatesTowardZero) {
    struct Case {
        Extended value;
        std::int64_t expected;
    };
    const Case cases[] = {
        {num(0xBFFFFFFFFFFFFFFE, -60), 11}, // 12 less 2^-59
        {num(0xC000000000000001, -59), 24},
        {Extended::fromDouble(-2.5), -2},
        {Extended::fromDouble(0.75), 0},
        {num(Top, -200), 0},
        {num(AllOnes, -1), std::numeric_limits<std::int64_t>::max()}, // 2^63 less one half
        {Extended{}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.truncToInt64(), c.expected) << testing::PrintToString(c.value);
}

TEST(Extended, OrdersByValue) {
    const Extended ascending[] = {ext(-3),
                                  Extended::fromDouble(-2.5),
                                  num(Top, -163, true),
                                  Extended{},
                                  num(Top, -163),
                                  ext(1),
                                  num(Top | 1, -63),
                                  ext(2)};
    const int n = static_cast<int>(std::size(ascending));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            EXPECT_EQ(ascending[i] <=> ascending[j], i <=> j) << i << " against " << j;
}

// The reference significands are sin(x) for the exact double x, summed as a series in exact
// fractions and rounded to 64 bits; for the three angles from the size styles, the x87 library
// sine of the earlier implementation was one unit off (without changing any size).
TEST(Extended, SineIsCorrectlyRounded) {
    struct Case {
        double x;
        std::uint64_t significand;
        int exponent;
    };
    const Case cases[] = {
        {1.0, 0xD76AA47848677021, -64},
        {0.5, 0xF57743A2582F7F44, -65},
        {0x1.c333333333333p+0, 0xFB4F731FE8C18F37, -64}, // 1.7625, the widest size-style angle
        {0x1.921fb54442d18p+0, Top, -63},                // pi/2 as a double: exactly 1
        {0x1p-30, 0xFFFFFFFFFFFFFFFD, -94},
        {0x1p-70, Top, -133}, // x^3 / 6 far below the last place: x itself
        {0x1.66f73b1ed5494p-4, 0xB340D25D0C0AC651, -67},
        {0x1.18fca0a6c882p-3, 0x8C0D94E2E9B8FFA7, -66},
        {0x1.499279fd54256p-3, 0xA41366197D9F46D5, -66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        bool decided = false;
        EXPECT_EQ(Extended::sine(c.x, &decided), num(c.significand, c.exponent));
        EXPECT_TRUE(decided);
        EXPECT_EQ(Extended::sine(-c.x), num(c.significand, c.exponent, true));
    }
    EXPECT_TRUE(Extended::sine(0.0).isZero());
}

} // namespace
} // namespace tintlace
