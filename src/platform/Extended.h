#pragma once
// A binary floating-point number with a 64-bit significand, worked out with integer arithmetic
// alone so that every compiler and processor gives the same bits.
//
// Each of +, -, * and / rounds its exact result once to the nearest value with a 64-bit
// significand, ties to the even significand: the results of the 80-bit extended type of x86
// processors under its default control word. The exponent is an int and never overflows or
// goes subnormal in the ranges this program uses (the extended type's own range is far wider
// than any of them too). Zero carries no sign.
#include <compare>
#include <cstdint>

namespace tintlace {

class Extended {
public:
    constexpr Extended() = default; // zero

    static Extended fromInt(std::int64_t value); // exact
    static Extended fromDouble(double value);    // exact; value must be finite
    // (negative ? -1 : 1) x significand x 2^exponent, exact.
    static Extended fromParts(bool negative, std::uint64_t significand, int exponent);
    // (negative ? -1 : 1) x (high x 2^64 + low) x 2^exponent, rounded. The lowest bit may stand
    // for nonzero bits cut off below it (a sticky bit) when the value has at least 66
    // significant bits: it then lies below the rounding position and only breaks ties.
    static Extended fromWide(bool negative, std::uint64_t high, std::uint64_t low, int exponent);

    // The nearest double, ties to even; the value must be zero or in the normal range of double.
    double toDouble() const;
    // Rounded toward zero; the magnitude must be below 2^63.
    std::int64_t truncToInt64() const;

    // sin(x) for |x| < 2, rounded once to the nearest value with a 64-bit significand (ties
    // cannot occur). The sine is evaluated to about 120 bits; when the rounding could not be
    // decided from that, the result is still one of the two neighbours of the true sine and
    // `decided`, when given, is set to false (no angle the size styles use comes near that).
    static Extended sine(double x, bool* decided = nullptr);

    // The value is significand() x 2^exponent(), with bit 63 of the significand set (zero:
    // significand 0).
    std::uint64_t significand() const { return m_significand; }
    int exponent() const { return m_exponent; }
    bool isNegative() const { return m_negative; }
    bool isZero() const { return m_significand == 0; }

    Extended operator-() const;
    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b); // b must not be zero

    friend bool operator==(const Extended&, const Extended&) = default;
    friend std::strong_ordering operator<=>(const Extended& a, const Extended& b);

private:
    constexpr Extended(bool negative, std::uint64_t significand, int exponent)
        : m_significand(significand), m_exponent(exponent), m_negative(negative) {}

    static Extended add(const Extended& a, const Extended& b, bool negateB);
    // (high + low / 2^64) x 2^exponent with bit 63 of high set, rounded to the 64 bits of high.
    static Extended roundTop(bool negative, std::uint64_t high, std::uint64_t low, int exponent);

    // In this order the value fits in 16 bytes, and functions return it in two registers.
    std::uint64_t m_significand = 0;
    int m_exponent = 0;
    bool m_negative = false;
};

} // namespace tintlace
