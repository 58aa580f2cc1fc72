/*
 * Converts 8-bit sRGB to OKLab through linear light and back, bringing out-of-gamut results inside
 * by reducing chroma at fixed lightness and hue. Mixing happens in truncated sRGB steps, on a
 * straight OKLab line or along the shorter OKLCH hue arc; every non-sRGB mix runs toOklab, then
 * mixOklabAt, then fromOklab. WCAG luminance and contrast reuse the same linearisation.
 */
#include "engine/ColorSpaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tintlace {

namespace {

using Rgb = std::array<double, 3>; // linear-light sRGB, 0..1 when in gamut

// The piecewise sRGB transfer function: linear near black, a 2.4 power above.
double toLinear(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double toGamma(double v) {
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

Rgb linearOf(Color c) {
    return {toLinear(colorRed(c) / 255.0), toLinear(colorGreen(c) / 255.0),
            toLinear(colorBlue(c) / 255.0)};
}

Oklab labOfLinear(const Rgb& rgb) {
    const double l =
        std::cbrt(0.4122214708 * rgb[0] + 0.5363325363 * rgb[1] + 0.0514459929 * rgb[2]);
    const double m =
        std::cbrt(0.2119034982 * rgb[0] + 0.6806995451 * rgb[1] + 0.1073969566 * rgb[2]);
    const double s =
        std::cbrt(0.0883024619 * rgb[0] + 0.2817188376 * rgb[1] + 0.6299787005 * rgb[2]);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Rgb linearOfLab(const Oklab& lab) {
    const double l = std::pow(lab.L + 0.3963377774 * lab.a + 0.2158037573 * lab.b, 3);
    const double m = std::pow(lab.L - 0.1055613458 * lab.a - 0.0638541728 * lab.b, 3);
    const double s = std::pow(lab.L - 0.0894841775 * lab.a - 1.2914855480 * lab.b, 3);
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

// The tolerance absorbs round-trip error, so colours that began in sRGB are not sent through the
// chroma search.
bool inGamut(const Rgb& rgb) {
    constexpr double tolerance = 1e-6;
    return std::all_of(rgb.begin(), rgb.end(),
                       [](double v) { return v >= -tolerance && v <= 1 + tolerance; });
}

Rgb clip(Rgb rgb) {
    for (double& v : rgb)
        v = std::clamp(v, 0.0, 1.0);
    return rgb;
}

double deltaEOk(const Oklab& x, const Oklab& y) {
    return std::hypot(x.L - y.L, x.a - y.a, x.b - y.b);
}

// CSS Color 4 gamut mapping: keep lightness and hue, search the largest chroma whose clipped
// colour lies within a just-noticeable difference of it.
Rgb mapIntoGamut(const Oklab& origin) {
    // Clipping an in-gamut result trims only the tolerated overshoot.
    Rgb rgb = linearOfLab(origin);
    if (inGamut(rgb))
        return clip(rgb);
    if (origin.L >= 1)
        return {1, 1, 1};
    if (origin.L <= 0)
        return {0, 0, 0};
    constexpr double jnd = 0.02;
    constexpr double epsilon = 0.0001;
    const double chroma = std::hypot(origin.a, origin.b);
    const double hueA = origin.a / chroma, hueB = origin.b / chroma;
    auto withChroma = [&](double c) { return Oklab{origin.L, hueA * c, hueB * c}; };

    // When plain clipping already lies within a just-noticeable difference, no search is needed.
    Rgb clipped = clip(rgb);
    if (deltaEOk(labOfLinear(clipped), origin) < jnd)
        return clipped;
    double low = 0, high = chroma;
    bool lowInGamut = true;
    // Bisection on chroma. While lowInGamut holds, in-gamut points raise low; after the first
    // clipped point within jnd is accepted, points are judged only by their clipped distance. The
    // search returns as soon as that distance is within epsilon below jnd, or otherwise the last
    // clip once the interval is narrower than epsilon.
    while (high - low > epsilon) {
        const double c = (low + high) / 2;
        const Oklab current = withChroma(c);
        const Rgb currentRgb = linearOfLab(current);
        if (lowInGamut && inGamut(currentRgb)) {
            low = c;
            continue;
        }
        clipped = clip(currentRgb);
        const double e = deltaEOk(labOfLinear(clipped), current);
        if (e < jnd) {
            if (jnd - e < epsilon)
                return clipped;
            lowInGamut = false;
            low = c;
        } else {
            high = c;
        }
    }
    return clipped;
}

// Gamma-encodes, clamps to 0..1 and rounds half away from zero to 0..255.
int toByte(double linear) {
    return static_cast<int>(std::lround(std::clamp(toGamma(linear), 0.0, 1.0) * 255));
}

struct Lch {
    double L, C, h; // h in radians
};

Lch lchOf(const Oklab& lab) {
    return {lab.L, std::hypot(lab.a, lab.b), std::atan2(lab.b, lab.a)};
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// Integer division truncates the step: from 255 to 0 in 4 steps the step is -63, so k = 4 gives 3,
// not 0; position 1.5 gives 255 + lround(-94.5) = 160.
Color mixSrgb(Color from, Color to, double position, int steps) {
    // At a whole position the product is exact: k times the truncated step.
    auto channel = [&](int a, int b) {
        return a + static_cast<int>(std::lround(position * ((b - a) / steps)));
    };
    return makeColor(channel(colorRed(from), colorRed(to)),
                     channel(colorGreen(from), colorGreen(to)),
                     channel(colorBlue(from), colorBlue(to)));
}

} // namespace

Oklab toOklab(Color c) {
    return labOfLinear(linearOf(c));
}

Color fromOklab(const Oklab& lab) {
    const Rgb rgb = mapIntoGamut(lab);
    return makeColor(toByte(rgb[0]), toByte(rgb[1]), toByte(rgb[2]));
}

Color mixColors(Color from, Color to, int k, int steps, ColorSpace space) {
    return mixColorsAt(from, to, k, steps, space);
}

Color mixColorsAt(Color from, Color to, double position, int steps, ColorSpace space) {
    if (space == ColorSpace::Srgb)
        return mixSrgb(from, to, position, steps);
    // Position 0 returns the exact input, skipping the rounding of the round trip.
    if (position == 0)
        return from;
    const double t = position / steps;
    return mixOklabAt(toOklab(from), toOklab(to), t, t, space);
}

Color mixOklabAt(const Oklab& a, const Oklab& b, double t, double hueT, ColorSpace space) {
    if (space != ColorSpace::Oklch)
        return fromOklab({lerp(a.L, b.L, t), lerp(a.a, b.a, t), lerp(a.b, b.b, t)});

    Lch p = lchOf(a), q = lchOf(b);
    // A grey has no hue of its own: it takes the other colour's, so only chroma changes.
    constexpr double grey = 1e-4;
    if (p.C < grey)
        p.h = q.h;
    if (q.C < grey)
        q.h = p.h;
    // Wrapping dh into -pi..pi makes the hue take the shorter arc: from 3 to -3 radians dh becomes
    // about +0.28, not -6.
    double dh = q.h - p.h;
    if (dh > std::numbers::pi)
        dh -= 2 * std::numbers::pi;
    else if (dh < -std::numbers::pi)
        dh += 2 * std::numbers::pi;
    const double L = lerp(p.L, q.L, t), C = lerp(p.C, q.C, t), h = p.h + dh * hueT;
    return fromOklab({L, C * std::cos(h), C * std::sin(h)});
}

double relativeLuminance(Color c) {
    const Rgb rgb = linearOf(c);
    return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

double contrastRatio(Color x, Color y) {
    const double a = relativeLuminance(x), b = relativeLuminance(y);
    // The 0.05 terms are the WCAG flare offset: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace tintlace
