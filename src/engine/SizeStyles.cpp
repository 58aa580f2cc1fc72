#include "engine/SizeStyles.h"

#include "platform/Extended.h"

#include <algorithm>
#include <array>

namespace tintlace {

namespace {

Extended ext(int value) {
    return Extended::fromInt(value);
}

int truncToInt(const Extended& x) {
    return static_cast<int>(x.truncToInt64());
}

// The sizes of Small (shrinking) and Big along n characters.
class LinearSizes {
public:
    LinearSizes(bool shrinking, int h, const SizeRange& rg, int n)
        : m_shrinking(shrinking), m_n(n), m_htmlStep(ext(h - rg.htmlLow) / ext(n)),
          m_cssStep(ext(rg.cssHigh - rg.cssLow) / ext(n)),
          // The HTML size is rounded by adding one half when shrinking; the style-sheet size
          // never.
          m_htmlTop(shrinking ? ext(h) + Extended::fromDouble(0.5) : ext(h)),
          m_cssTop(ext(rg.cssHigh)) {}

    int html(int i) const { return truncToInt(m_htmlTop - m_htmlStep * steps(i)); }
    int css(int i) const { return truncToInt(m_cssTop - m_cssStep * steps(i)); }

private:
    Extended steps(int i) const { return ext(m_shrinking ? i : m_n - i); }

    bool m_shrinking;
    int m_n;
    Extended m_htmlStep, m_cssStep, m_htmlTop, m_cssTop;
};

void linear(CharTable& t, bool shrinking, int h, const SizeRange& rg) {
    const LinearSizes sizes(shrinking, h, rg, t.count);
    for (int i = 1; i <= t.count; ++i) {
        t.htmlSizes[i] = sizes.html(i);
        t.cssSizes[i] = sizes.css(i);
    }
}

// 1 / (n x 2/15): the angle grows by 0.47 times this from one character to the next.
Extended angleSlope(int n) {
    return ext(1) / (ext(n) * (ext(2) / ext(15)));
}

// The angle is rounded to double before the sine is taken.
double angleAt(const Extended& slope, int k) {
    return (slope * (ext(k) * Extended::fromDouble(0.47))).toDouble();
}

struct SizePair {
    int html, css;
};

// The sizes of characters k + 1 and n - k under Wide and Top, for the angle slope of n.
SizePair sineSizes(bool wide, int h, const SizeRange& rg, const Extended& slope, int k) {
    const Extended htmlSpan = ext(h - rg.htmlLow);
    const Extended cssSpan = ext(rg.cssHigh - rg.cssLow);
    const Extended htmlEnd = ext(wide ? h : rg.htmlLow);
    const Extended cssEnd = ext(wide ? rg.cssHigh : rg.cssLow);
    const Extended s = Extended::sine(angleAt(slope, k));
    return {truncToInt(wide ? htmlEnd - s * htmlSpan : s * htmlSpan + htmlEnd),
            truncToInt(wide ? cssEnd - s * cssSpan : s * cssSpan + cssEnd)};
}

void sine(CharTable& t, bool wide, int h, const SizeRange& rg) {
    const int n = t.count;
    // The sizes of the last call are kept: a redraw for a new colour asks for the same ones,
    // and the sines, taken in 64-bit precision in software, are most of the table's work.
    struct Sizes {
        int count = -1;
        bool wide = false;
        int base = 0;
        SizeRange range{};
        std::array<int, CharTable::Capacity + 1> html{}, css{};
    };
    thread_local Sizes last;
    if (last.count == n && last.wide == wide && last.base == h && last.range == rg) {
        std::copy_n(last.html.begin() + 1, n, t.htmlSizes.begin() + 1);
        std::copy_n(last.css.begin() + 1, n, t.cssSizes.begin() + 1);
        return;
    }
    const Extended slope = angleSlope(n);
    for (int k = 0; k <= n / 2; ++k) {
        const auto [html, css] = sineSizes(wide, h, rg, slope, k);
        // Symmetric about the middle; for an even count the last step writes the two middle
        // characters again, so both carry its value.
        t.htmlSizes[k + 1] = html;
        t.htmlSizes[n - k] = html;
        t.cssSizes[k + 1] = css;
        t.cssSizes[n - k] = css;
    }
    last.count = n;
    last.wide = wide;
    last.base = h;
    last.range = rg;
    std::copy_n(t.htmlSizes.begin() + 1, n, last.html.begin() + 1);
    std::copy_n(t.cssSizes.begin() + 1, n, last.css.begin() + 1);
}

} // namespace

double sizeStyleAngle(int count, int k) {
    return angleAt(angleSlope(count), k);
}

void applySizeStyle(CharTable& table, StyleKind style, int baseSize, int amount) {
    const int n = table.count;
    if (n < 1)
        return;
    const SizeRange rg = sizeRangeFor(baseSize, amount);
    switch (style) {
    case StyleKind::NoStyle:
        for (int i = 1; i <= n; ++i) {
            table.htmlSizes[i] = baseSize;
            table.cssSizes[i] = rg.cssHigh;
        }
        break;
    case StyleKind::Impact:
        table.htmlSizes[1] = baseSize;
        table.cssSizes[1] = rg.cssHigh;
        for (int i = 2; i <= n; ++i) {
            table.htmlSizes[i] = rg.htmlLow;
            table.cssSizes[i] = rg.cssLow;
        }
        break;
    case StyleKind::Small:
        linear(table, true, baseSize, rg);
        break;
    case StyleKind::Big:
        linear(table, false, baseSize, rg);
        break;
    case StyleKind::Wide:
        sine(table, true, baseSize, rg);
        break;
    case StyleKind::Top:
        sine(table, false, baseSize, rg);
        break;
    }
}

int firstCssSize(StyleKind style, int baseSize, int amount, int count) {
    const SizeRange rg = sizeRangeFor(baseSize, amount);
    switch (style) {
    case StyleKind::Small:
    case StyleKind::Big:
        return LinearSizes(style == StyleKind::Small, baseSize, rg, count).css(1);
    case StyleKind::Wide:
    case StyleKind::Top: {
        // Step k writes characters k + 1 and count - k: for two characters the second step
        // writes the first again.
        const int k = count == 2 ? 1 : 0;
        return sineSizes(style == StyleKind::Wide, baseSize, rg, angleSlope(count), k).css;
    }
    case StyleKind::NoStyle:
    case StyleKind::Impact:
        break;
    }
    return rg.cssHigh;
}

} // namespace tintlace
