/*
 * Encodes image rows with the five PNG filters and measures rows for the encoder's choice among
 * them. FilterRow writes the type byte, filters the first bpp bytes (which have no left neighbour)
 * in scalar code, hands the rest to a bulk routine that works 16 or 8 bytes at a time when SSE2 is
 * compiled in, and finishes any remainder in scalar code. Without SSE2, each bulk routine returns
 * its start index, so the scalar loops do all the work. ResidualSum scores a filtered row by the
 * magnitudes of its bytes read as signed. RowHasFewColors compares colour changes with new
 * colours, using a hashed bit set in scratch memory the caller provides.
 */
#include "png/PngFilter.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tintlace {

namespace {

#if defined(__SSE2__)
// The bulk of each filter, 16 (Paeth: 8) bytes at a time from byte `i` on; returns where the
// scalar tail takes over. Encoding reads only raw bytes, so the lanes are independent.
int subBulk(const std::uint8_t* cur, int n, int bpp, std::uint8_t* o, int i) {
    // Starts at i no less than bpp, so cur + i - bpp stays inside the row. Byte-wise wrapping
    // subtraction gives the same result as the scalar cast.
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cur + i));
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cur + i - bpp));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i), _mm_sub_epi8(x, a));
    }
    return i;
}

int upBulk(const std::uint8_t* cur, const std::uint8_t* prev, int n, std::uint8_t* o, int i) {
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cur + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i), _mm_sub_epi8(x, b));
    }
    return i;
}

// Example of the mean: with a = 3 and b = 6, the rounding-up average is 5 and the odd bit is 1,
// giving 4 = (3 + 6) >> 1.
int averageBulk(const std::uint8_t* cur, const std::uint8_t* prev, int n, int bpp, std::uint8_t* o,
                int i) {
    const __m128i one = _mm_set1_epi8(1);
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cur + i));
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cur + i - bpp));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i));
        // (a + b) >> 1: the rounding-up average less the carried-in odd bit.
        const __m128i mean =
            _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), one));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i), _mm_sub_epi8(x, mean));
    }
    return i;
}

// Widens 8 bytes into 16-bit lanes so differences cannot wrap. pa = |b - c|, pb = |a - c| and pc =
// |a + b - 2c| are the distances of a + b - c from a, b and c. The prediction stays within 0..255,
// so packing it back loses nothing.
int paethBulk(const std::uint8_t* cur, const std::uint8_t* prev, int n, int bpp, std::uint8_t* o,
              int i) {
    const __m128i zero = _mm_setzero_si128();
    const auto load8 = [&](const std::uint8_t* p) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    };
    const auto abs16 = [&](__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(zero, v)); };
    for (; i + 8 <= n; i += 8) {
        const __m128i a = load8(cur + i - bpp);
        const __m128i b = load8(prev + i);
        const __m128i c = load8(prev + i - bpp);
        const __m128i bc = _mm_sub_epi16(b, c); // p - a
        const __m128i ac = _mm_sub_epi16(a, c); // p - b
        const __m128i pa = abs16(bc);
        const __m128i pb = abs16(ac);
        const __m128i pc = abs16(_mm_add_epi16(bc, ac));
        // a when pa <= pb and pa <= pc, else b when pb <= pc, else c.
        const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
        const __m128i notB = _mm_cmpgt_epi16(pb, pc);
        const __m128i bOrC = _mm_or_si128(_mm_andnot_si128(notB, b), _mm_and_si128(notB, c));
        const __m128i pred = _mm_or_si128(_mm_andnot_si128(notA, a), _mm_and_si128(notA, bOrC));
        const __m128i x = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cur + i));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(o + i),
                         _mm_sub_epi8(x, _mm_packus_epi16(pred, zero)));
    }
    return i;
}
#else
int subBulk(const std::uint8_t*, int, int, std::uint8_t*, int i) {
    return i;
}
int upBulk(const std::uint8_t*, const std::uint8_t*, int, std::uint8_t*, int i) {
    return i;
}
int averageBulk(const std::uint8_t*, const std::uint8_t*, int, int, std::uint8_t*, int i) {
    return i;
}
int paethBulk(const std::uint8_t*, const std::uint8_t*, int, int, std::uint8_t*, int i) {
    return i;
}
#endif

} // namespace

void FilterRow(int type, const std::uint8_t* cur, const std::uint8_t* prev, int n, int bpp,
               std::uint8_t* out) {
    // An out-of-range type, negative ones included, is written as None, so the type byte always
    // names a defined filter.
    if (type < pfbNone || type > pfbPaeth)
        type = pfbNone;
    out[0] = static_cast<std::uint8_t>(type);
    std::uint8_t* o = out + 1;
    // head is bpp, or the whole row when the row is shorter than one pixel.
    const int head = bpp < n ? bpp : n; // bytes without a left neighbour
    switch (type) {
    case pfbNone:
        std::memcpy(o, cur, static_cast<std::size_t>(n));
        break;
    case pfbSub:
        // The first pixel's left neighbour counts as zero, so Sub copies its bytes raw.
        std::memcpy(o, cur, static_cast<std::size_t>(head));
        for (int i = subBulk(cur, n, bpp, o, head); i < n; ++i)
            o[i] = static_cast<std::uint8_t>(cur[i] - cur[i - bpp]);
        break;
    case pfbUp:
        for (int i = upBulk(cur, prev, n, o, 0); i < n; ++i)
            o[i] = static_cast<std::uint8_t>(cur[i] - prev[i]);
        break;
    case pfbAverage:
        for (int i = 0; i < head; ++i)
            o[i] = static_cast<std::uint8_t>(cur[i] - (prev[i] >> 1));
        for (int i = averageBulk(cur, prev, n, bpp, o, head); i < n; ++i)
            o[i] = static_cast<std::uint8_t>(cur[i] - ((cur[i - bpp] + prev[i]) >> 1));
        break;
    case pfbPaeth:
        for (int i = 0; i < head; ++i)
            o[i] = static_cast<std::uint8_t>(cur[i] - PaethPredictor(0, prev[i], 0));
        for (int i = paethBulk(cur, prev, n, bpp, o, head); i < n; ++i)
            o[i] = static_cast<std::uint8_t>(cur[i] -
                                             PaethPredictor(cur[i - bpp], prev[i], prev[i - bpp]));
        break;
    }
}

std::uint64_t ResidualSum(const std::uint8_t* row, int n) {
    std::uint64_t sum = 0;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i total = zero;
    // Whole 16-byte blocks go through SSE2; the scalar loop below adds the remaining bytes.
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        // min(v, -v) is the magnitude of v as a signed byte (128 for -128); the sum of
        // absolute differences from zero adds eight of them into each 64-bit half.
        const __m128i magnitude = _mm_min_epu8(v, _mm_sub_epi8(zero, v));
        total = _mm_add_epi64(total, _mm_sad_epu8(magnitude, zero));
    }
    std::uint64_t halves[2];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(halves), total);
    sum = halves[0] + halves[1];
#endif
    for (; i < n; ++i)
        sum += row[i] < 128 ? row[i] : 256 - row[i];
    return sum;
}

namespace {

// The bytes of one pixel as a number (assembled byte by byte: a narrower copy into a wider
// variable would stall the load behind the store).
template <int Bpp> std::uint32_t pixelAt(const std::uint8_t* p) {
    // Bytes are assembled little-endian, so two pixels compare equal only when all their Bpp bytes
    // do.
    std::uint32_t value = p[0];
    if constexpr (Bpp > 1)
        value |= std::uint32_t{p[1]} << 8;
    if constexpr (Bpp > 2)
        value |= std::uint32_t{p[2]} << 16;
    if constexpr (Bpp > 3)
        value |= std::uint32_t{p[3]} << 24;
    return value;
}

template <int Bpp>
bool fewColors(const std::uint8_t* row, int pixels, std::uint8_t* seen, int seenBytes) {
    // Scratch is cut to the power of two at or above 8 bytes a pixel, so short rows clear less:
    // 100 pixels use 1024 bytes.
    const std::int64_t wanted = std::int64_t{pixels} * 8;
    if (wanted < seenBytes)
        seenBytes = static_cast<int>(std::bit_ceil(static_cast<std::uint64_t>(wanted)));
    std::memset(seen, 0, static_cast<std::size_t>(seenBytes));
    // shift keeps the top log2(seenBytes * 8) bits of the hash, one for each scratch bit: 1024
    // bytes are 8192 bits, 13 bits, shift 19. h >> 3 picks the byte and h & 7 the bit.
    const int shift = 32 - std::countr_zero(static_cast<unsigned>(seenBytes) * 8u);
    std::int64_t changes = 0, distinct = 0;
    std::uint32_t last = 0;
    for (int x = 0; x < pixels; ++x, row += Bpp) {
        const std::uint32_t value = pixelAt<Bpp>(row);
        // A run of equal pixels counts as one change; pixel 0 always counts.
        if (x > 0 && value == last)
            continue;
        last = value;
        ++changes;
        const std::uint32_t h = (value * 0x9E3779B1u) >> shift;
        const auto bit = static_cast<std::uint8_t>(1u << (h & 7));
        if ((seen[h >> 3] & bit) == 0) {
            seen[h >> 3] |= bit;
            ++distinct;
        }
    }
    // 100 changes with 80 new colours give 640 <= 700, so the row has few colours; with 90 new
    // colours, 720 does not. An empty row gives 0 <= 0 and counts as few.
    return distinct == 1 || distinct * 8 <= changes * 7;
}

} // namespace

bool RowHasFewColors(const std::uint8_t* row, int n, int bpp, std::uint8_t* seen, int seenBytes) {
    // n is divided into whole pixels, so the bytes of a trailing partial pixel are ignored. Any
    // bpp outside 1..3 is read as 4.
    switch (bpp) {
    case 1:
        return fewColors<1>(row, n, seen, seenBytes);
    case 2:
        return fewColors<2>(row, n / 2, seen, seenBytes);
    case 3:
        return fewColors<3>(row, n / 3, seen, seenBytes);
    default:
        return fewColors<4>(row, n / 4, seen, seenBytes);
    }
}

} // namespace tintlace
