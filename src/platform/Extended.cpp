#include "platform/Extended.h"

#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>

namespace tintlace {

namespace {

__extension__ typedef unsigned __int128 U128;

constexpr std::uint64_t high64(U128 v) {
    return static_cast<std::uint64_t>(v >> 64);
}
constexpr std::uint64_t low64(U128 v) {
    return static_cast<std::uint64_t>(v);
}

constexpr int leadingZeros(U128 v) {
    return high64(v) != 0 ? std::countl_zero(high64(v)) : 64 + std::countl_zero(low64(v));
}

} // namespace

Extended Extended::fromParts(bool negative, std::uint64_t significand, int exponent) {
    if (significand == 0)
        return {};
    const int shift = std::countl_zero(significand);
    return Extended(negative, significand << shift, exponent - shift);
}

Extended Extended::roundTop(bool negative, std::uint64_t high, std::uint64_t low, int exponent) {
    // Nearest, ties to the even significand.
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    if (low > half || (low == half && (high & 1) != 0)) {
        if (++high == 0) { // 2^64: one bit longer, and exactly representable
            high = half;
            ++exponent;
        }
    }
    return Extended(negative, high, exponent);
}

Extended Extended::fromWide(bool negative, std::uint64_t high, std::uint64_t low, int exponent) {
    const U128 m = U128{high} << 64 | low;
    if (m == 0)
        return {};
    const int shift = leadingZeros(m);
    const U128 top = m << shift;
    return roundTop(negative, high64(top), low64(top), exponent + 64 - shift);
}

Extended Extended::fromInt(std::int64_t value) {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return fromParts(negative, magnitude, 0);
}

Extended Extended::fromDouble(double value) {
    assert(std::isfinite(value));
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) // zero or subnormal: fraction x 2^-1074
        return fromParts(negative, fraction, -1074);
    return fromParts(negative, fraction | std::uint64_t{1} << 52, biased - 1075);
}

double Extended::toDouble() const {
    if (isZero())
        return 0.0;
    // Keep 53 of the 64 bits, rounding on the other 11.
    std::uint64_t kept = m_significand >> 11;
    const std::uint64_t rest = m_significand & 0x7FF;
    int exponent = m_exponent + 11;
    if (rest > 0x400 || (rest == 0x400 && (kept & 1) != 0)) {
        if (++kept == std::uint64_t{1} << 53) {
            kept >>= 1;
            ++exponent;
        }
    }
    // kept x 2^exponent with bit 52 of kept set; in the normal range of double the biased
    // exponent field is exponent + 52 + 1023.
    assert(exponent + 52 >= -1022 && exponent + 52 <= 1023);
    const std::uint64_t bits = std::uint64_t{m_negative} << 63 |
                               static_cast<std::uint64_t>(exponent + 52 + 1023) << 52 |
                               (kept & ((std::uint64_t{1} << 52) - 1));
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

std::int64_t Extended::truncToInt64() const {
    assert(isZero() || m_exponent < 0);
    if (isZero() || m_exponent <= -64)
        return 0;
    const auto magnitude = static_cast<std::int64_t>(m_significand >> -m_exponent);
    return m_negative ? -magnitude : magnitude;
}

Extended Extended::operator-() const {
    return isZero() ? *this : Extended(!m_negative, m_significand, m_exponent);
}

Extended Extended::add(const Extended& a, const Extended& b, bool negateB) {
    if (b.isZero())
        return a;
    const bool bNegative = b.m_negative != negateB;
    if (a.isZero())
        return Extended(bNegative, b.m_significand, b.m_exponent);
    // Order by magnitude: big >= small.
    const bool aBigger = a.m_exponent > b.m_exponent ||
                         (a.m_exponent == b.m_exponent && a.m_significand >= b.m_significand);
    const std::uint64_t big = aBigger ? a.m_significand : b.m_significand;
    const std::uint64_t small = aBigger ? b.m_significand : a.m_significand;
    const int exponent = aBigger ? a.m_exponent : b.m_exponent;
    const bool negative = aBigger ? a.m_negative : bNegative;
    const bool sameSign = a.m_negative == bNegative;
    // The smaller significand, moved right by the exponent difference, as a high word beside
    // `big` and a low word below it. Bits fall off the low word only when the difference
    // exceeds 64; they are kept as a sticky bit, and the result then has at least 127
    // significant bits, so the sticky bit lies far below the rounding position.
    const std::int64_t distance = std::int64_t{exponent} - (aBigger ? b.m_exponent : a.m_exponent);
    std::uint64_t smallHigh = 0, smallLow;
    if (distance == 0) {
        smallHigh = small;
        smallLow = 0;
    } else if (distance < 64) {
        smallHigh = small >> distance;
        smallLow = small << (64 - distance);
    } else if (distance == 64) {
        smallLow = small;
    } else if (distance < 128) {
        const int d = static_cast<int>(distance) - 64;
        smallLow = small >> d | ((small << (64 - d)) != 0 ? 1 : 0);
    } else {
        smallLow = 1;
    }
    if (sameSign) {
        std::uint64_t high = big + smallHigh;
        std::uint64_t low = smallLow;
        if (high < big) { // carried out: one bit more, and the lowest one becomes sticky
            low = (high << 63) | (low >> 1) | (low & 1);
            high = (high >> 1) | std::uint64_t{1} << 63;
            return roundTop(negative, high, low, exponent + 1);
        }
        return roundTop(negative, high, low, exponent);
    }
    std::uint64_t low = 0 - smallLow;
    std::uint64_t high = big - smallHigh - (smallLow != 0 ? 1 : 0);
    // Mostly the leading bit stays where it was or moves by one; more only when the two
    // values were close, and then the difference is exact.
    if ((high >> 63) != 0)
        return roundTop(negative, high, low, exponent);
    if ((high >> 62) != 0)
        return roundTop(negative, high << 1 | low >> 63, low << 1, exponent - 1);
    return fromWide(negative, high, low, exponent - 64);
}

Extended operator+(const Extended& a, const Extended& b) {
    return Extended::add(a, b, false);
}

Extended operator-(const Extended& a, const Extended& b) {
    return Extended::add(a, b, true);
}

Extended operator*(const Extended& a, const Extended& b) {
    if (a.isZero() || b.isZero())
        return {};
    const U128 product = U128{a.m_significand} * b.m_significand; // exact, 127 or 128 bits
    const int shift = static_cast<int>(~high64(product) >> 63);
    const U128 top = product << shift;
    return Extended::roundTop(a.m_negative != b.m_negative, high64(top), low64(top),
                              a.m_exponent + b.m_exponent + 64 - shift);
}

Extended operator/(const Extended& a, const Extended& b) {
    assert(!b.isZero());
    if (a.isZero())
        return {};
    // 64 quotient bits (65 when a's significand is the larger), then 63 more from the
    // remainder, then a sticky bit for whatever remains.
    const U128 numerator = U128{a.m_significand} << 64;
    const U128 first = numerator / b.m_significand;
    const U128 remainder = numerator % b.m_significand;
    const U128 more = (remainder << 63) / b.m_significand;
    const bool inexact = (remainder << 63) % b.m_significand != 0;
    const U128 quotient = first << 63 | more | U128{inexact};
    return Extended::fromWide(a.m_negative != b.m_negative, high64(quotient), low64(quotient),
                              a.m_exponent - b.m_exponent - 64 - 63);
}

std::strong_ordering operator<=>(const Extended& a, const Extended& b) {
    if (a.isZero() || b.isZero() || a.m_negative != b.m_negative) {
        const int signA = a.isZero() ? 0 : a.m_negative ? -1 : 1;
        const int signB = b.isZero() ? 0 : b.m_negative ? -1 : 1;
        return signA <=> signB;
    }
    const std::strong_ordering magnitude = a.m_exponent != b.m_exponent
                                               ? a.m_exponent <=> b.m_exponent
                                               : a.m_significand <=> b.m_significand;
    return a.m_negative ? 0 <=> magnitude : magnitude;
}

// ---- The sine -------------------------------------------------------------------------------
//
// For |x| < 2, sin(x) = x P(u) with u = x^2 / 4 < 1 and
//   P(u) = sum over j >= 0 of (-1)^j d_j u^j,   d_j = 4^j / (2j + 1)!,
// so P lies in (0.45, 1]. With v = u^2 the even and the odd terms make two series of positive
// terms, evaluated by Horner's rule side by side (half the chain of dependent steps):
//   P = 1 + v E(v) - u O(v),   E(v) = d_2 + d_4 v + d_6 v^2 + ...,   O(v) = d_1 + d_3 v + ...
// in fixed point with 128 fraction bits; every value on the way lies in [0, 1). The series
// stops after d_J, J the fewest terms that leave out less than 2^-134 for the size of u.
//
// Error, in units of 2^-128: each of the 21 coefficients is rounded (1/2) and each of the 19
// Horner products is short by less than 2, and these errors carry on multiplied by v or u,
// both below 1: 48.5 over both chains. u is truncated (1 unit, moving P by at most 1.2), v
// is short by 2 (moving P by at most 0.3), the two last products by 2 each, and the terms
// left out add less than 1/64. So P is off by less than 55 units; the check allows 128.
// x = m 2^e with a 53-bit m, and m P is formed exactly; its error is then below 2^60 units of
// its lowest bit, and the rounding to 64 bits is decided when the bits below the 64 kept ones
// are further than that from one half.

namespace {

constexpr int MaxSineTerms = 21; // d_1 .. d_21 reach below 2^-133 for any u below 1

struct SineSeries {
    std::array<U128, MaxSineTerms + 1> d{}; // d_j rounded to 128 fraction bits (d[0] unused)
    std::array<int, 128> termsFor{};        // J for u below 2^-k, by k = leading zeros of u
    int firstLeftOutLog2 = 0;               // d_(MaxSineTerms + 1) < 2^firstLeftOutLog2
};

// The coefficients come from dividing in four 64-bit limbs (an integer limb and three fraction
// limbs), so the rounding to 128 bits is off by far less than one unit.
constexpr SineSeries makeSineSeries() {
    SineSeries series;
    std::array<int, MaxSineTerms + 2> log2Bound{}; // d_j < 2^log2Bound[j]
    std::uint64_t limb[4] = {1, 0, 0, 0};
    for (int j = 1; j <= MaxSineTerms + 1; ++j) {
        // times 4, then divided by (2j)(2j + 1)
        std::uint64_t carry = 0;
        for (int i = 3; i >= 0; --i) {
            const U128 v = U128{limb[i]} * 4 + carry;
            limb[i] = low64(v);
            carry = high64(v);
        }
        const std::uint64_t divisor = static_cast<std::uint64_t>(2 * j) * (2 * j + 1);
        U128 remainder = 0;
        for (int i = 0; i < 4; ++i) {
            const U128 v = remainder << 64 | limb[i];
            limb[i] = low64(v / divisor);
            remainder = v % divisor;
        }
        // The leading one of the fraction limbs, as a power of two: bit b of limb i is
        // worth 2^(b - 64 i).
        int i = 1;
        while (limb[i] == 0)
            ++i;
        log2Bound[j] = 64 - std::countl_zero(limb[i]) - 64 * i;
        if (j <= MaxSineTerms)
            series.d[j] = (U128{limb[1]} << 64 | limb[2]) + (limb[3] >> 63);
    }
    series.firstLeftOutLog2 = log2Bound[MaxSineTerms + 1];
    // u < 2^-k: the first term left out, d_(J+1) u^(J+1), is below 2^(log2Bound - k (J + 1)),
    // and each further one is less than a fifth of the one before.
    for (int k = 0; k < 128; ++k) {
        int terms = 1;
        while (terms < MaxSineTerms && log2Bound[terms + 1] - k * (terms + 1) > -134)
            ++terms;
        series.termsFor[k] = terms;
    }
    return series;
}

constexpr SineSeries Sine = makeSineSeries();
static_assert(Sine.firstLeftOutLog2 <= -134, "the sine series needs more terms for u near 1");

// a b / 2^128, less than 2 below the exact value: the product of the two low halves, below
// 2^128, is left out, and what remains is truncated.
inline U128 multiplyHigh(U128 a, U128 b) {
    const U128 cross1 = U128{low64(a)} * high64(b);
    const U128 cross2 = U128{high64(a)} * low64(b);
    const U128 high = U128{high64(a)} * high64(b);
    const U128 middle = U128{low64(cross1)} + low64(cross2); // carries into the high half
    return high + (cross1 >> 64) + (cross2 >> 64) + (middle >> 64);
}

} // namespace

Extended Extended::sine(double x, bool* decided) {
    assert(std::fabs(x) < 2);
    if (decided != nullptr)
        *decided = true;
    if (x == 0)
        return {};
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0) // subnormal: sin(x) rounds to x, as for every |x| < 2^-63 below
        return fromDouble(x);
    // |x| = m 2^e, 2^52 <= m < 2^53
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const int e = biased - 1075;

    // u = x^2 / 4 with 128 fraction bits: m^2 2^(2e - 2 + 128).
    const U128 square = U128{m} * m;
    const int shift = 2 * e + 126;
    U128 u = 0;
    if (shift >= 0)
        u = square << shift; // below 2^128 as |x| < 2
    else if (shift > -128)
        u = square >> -shift;
    if (u == 0) // |x| < 2^-63: x^2 / 6 is far below half a unit in the last place of x
        return fromDouble(x);
    const U128 v = multiplyHigh(u, u);

    const int terms = Sine.termsFor[leadingZeros(u)];
    const int lastOdd = terms % 2 == 1 ? terms : terms - 1;
    const int lastEven = terms % 2 == 0 ? terms : terms - 1;
    U128 odd = Sine.d[lastOdd];
    U128 even = lastEven >= 2 ? Sine.d[lastEven] : 0;
    for (int j = lastOdd - 2; j >= 1; j -= 2)
        odd = Sine.d[j] + multiplyHigh(v, odd);
    for (int j = lastEven - 2; j >= 2; j -= 2)
        even = Sine.d[j] + multiplyHigh(v, even);
    // P = 1 + v E - u O, in (0, 1) here; modulo 2^128 the 1 drops out.
    const U128 below1 = multiplyHigh(u, odd) - multiplyHigh(v, even);
    if (below1 == 0) // u is a few units at most, |x| < 2^-62: sin(x) rounds to x again
        return fromDouble(x);
    const U128 p = U128{0} - below1;

    // m P: up to 181 bits in a 128-bit top part and a 64-bit bottom limb.
    const U128 lowPart = U128{m} * low64(p);
    const U128 highPart = U128{m} * high64(p);
    const U128 middle = (lowPart >> 64) + low64(highPart);
    U128 top = U128{high64(highPart) + high64(middle)} << 64 | low64(middle);
    std::uint64_t bottom = low64(lowPart);
    // Move the leading bit to the top (the product has at least 179 bits: a shift of at
    // most 13), so that the 64 kept bits are the high half of `top`.
    const int lead = leadingZeros(top);
    top = top << lead | bottom >> (64 - lead);
    bottom <<= lead;
    if (decided != nullptr) {
        // The bits below the kept ones, against one half; the error grew with the shift.
        const U128 rest = U128{low64(top)} << 64 | bottom;
        const U128 half = U128{1} << 127;
        const U128 distance = rest > half ? rest - half : half - rest;
        *decided = distance > U128{1} << (60 + lead);
    }
    return fromWide(negative, high64(top), low64(top) | (bottom != 0 ? 1 : 0), e - 128 - lead + 64);
}

} // namespace tintlace
