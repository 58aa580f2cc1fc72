#include "engine/GradientPatterns.h"

#include "engine/CharSplit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tintlace {

namespace {

// The characters of one run spread over a gradient: the stretch from stop `from` to stop `to`
// begins at place `start` and is `length` places long. A place is a character's index in the
// run times a scale that makes every stop's place a whole number when the index is one.
struct Stretch {
    int from, to;
    double start, length;
};

class GradientSampler {
public:
    // `count` characters (>= 1) over the gradient from stop `first` on: the plain three stops
    // by whole steps when `wholeSteps` allows, any other gradient from the first stop's
    // position (0 for the Gradation) to the end.
    GradientSampler(std::span<const GradientStop> stops, int first, int count, ColorSpace space,
                    bool wholeSteps = true)
        : m_stops(stops.first(std::min<std::size_t>(stops.size(), MaxStops))), m_first(first),
          m_space(space) {
        if (space != ColorSpace::Srgb)
            for (std::size_t s = 0; s < m_stops.size(); ++s)
                m_labs[s] = toOklab(m_stops[s].color);
        if (wholeSteps && isPlainThreeStops(stops))
            layWholeSteps(count);
        else
            layAlongPositions(count);
    }

    // The colour of the character at `index` (0..count - 1, fractions allowed).
    GradientPoint at(double index) const { return atPlace(index * m_scale); }

    // Characters come mostly in order of their places: the search goes on from the stretch of
    // the one before.
    GradientPoint atPlace(double place) const {
        if (m_stretchCount == 0 || place < m_stretches[0].start)
            return pointOf(m_first);
        int k = place < m_stretches[m_cursor].start ? 0 : m_cursor;
        while (k + 1 < m_stretchCount && m_stretches[k + 1].start <= place)
            ++k;
        m_cursor = k;
        const Stretch& s = m_stretches[k];
        if (s.length == 0 || place == s.start)
            return pointOf(s.from);
        return mix(s, place - s.start);
    }

private:
    GradientPoint pointOf(int stop) const { return {m_stops[stop].color, m_stops[stop].alpha}; }

    // Left to Center in (count - 1) / 2 steps, Center on the next character, then on to Right;
    // Impact's run from Center to Right in count - 1 steps.
    void layWholeSteps(int count) {
        m_wholeSteps = true;
        if (m_first == 0) {
            const int m = (count - 1) / 2;
            add({0, 1, 0.0, double(m)});
            add({1, 2, double(m), double(count - m - 1)});
        } else {
            add({1, 2, 0.0, double(count - 1)});
        }
    }

    // Character k of count lies at origin + k / (count - 1) of the way from the origin to the
    // end: at place k x (FullPosition - origin), where stop s lies at (position - origin) x
    // (count - 1). Stretches of no length (hard edges) are left out, so that a place on one
    // falls into the stretch after it; the last stop ends the list.
    void layAlongPositions(int count) {
        if (count == 1)
            return;
        const int last = static_cast<int>(m_stops.size()) - 1;
        const int origin = m_first == 0 ? 0 : m_stops[m_first].position;
        m_scale = FullPosition - origin;
        const auto placeOf = [&](int s) {
            return double(m_stops[s].position - origin) * double(count - 1);
        };
        for (int s = m_first; s < last; ++s)
            if (const double start = placeOf(s), end = placeOf(s + 1); end > start)
                add({s, s + 1, start, end - start});
        add({last, last, placeOf(last), 0.0});
    }

    void add(const Stretch& stretch) { m_stretches[m_stretchCount++] = stretch; }

    GradientPoint mix(const Stretch& s, double offset) const {
        const GradientStop& a = m_stops[s.from];
        const GradientStop& b = m_stops[s.to];
        if (m_wholeSteps && m_space == ColorSpace::Srgb)
            return {mixColorsAt(a.color, b.color, offset, static_cast<int>(s.length), m_space),
                    a.alpha};
        const double t = offset / s.length;
        // The colours weighted by their opacity: t of the way in opacity is `weighted` of the
        // way in colour.
        double weighted = t;
        int alpha = a.alpha;
        if (a.alpha != b.alpha) {
            const double mixedAlpha = a.alpha + (b.alpha - a.alpha) * t;
            alpha = static_cast<int>(std::lround(mixedAlpha));
            if (mixedAlpha > 0)
                weighted = b.alpha * t / mixedAlpha;
        }
        if (m_space == ColorSpace::Srgb) {
            const auto channel = [weighted](int x, int y) {
                return static_cast<int>(x + (y - x) * weighted + 0.5); // rounded, never negative
            };
            return {makeColor(channel(colorRed(a.color), colorRed(b.color)),
                              channel(colorGreen(a.color), colorGreen(b.color)),
                              channel(colorBlue(a.color), colorBlue(b.color))),
                    alpha};
        }
        return {mixOklabAt(m_labs[s.from], m_labs[s.to], weighted, t, m_space), alpha};
    }

    std::span<const GradientStop> m_stops;
    int m_first;
    ColorSpace m_space;
    std::array<Oklab, MaxStops> m_labs; // of every stop, for the spaces other than sRGB
    std::array<Stretch, MaxStops> m_stretches;
    int m_stretchCount = 0;
    mutable int m_cursor = 0; // the stretch the last place fell into
    double m_scale = 1;
    bool m_wholeSteps = false;
};

// How far the frame lies into the loop: 0 <= phase < 1.
double phaseOf(AnimationFrame frame) {
    const int count = std::max(frame.count, 1);
    const int index = ((frame.index % count) + count) % count;
    return static_cast<double>(index) / count;
}

// The still position (0..length) whose colour lands on `position` when the colours
// start..end..start, a loop of twice `length`, have moved on by `phase` of the loop.
double movedPosition(int position, int length, double phase) {
    if (length == 0)
        return 0;
    const double loop = 2.0 * length;
    double at = std::fmod(position - phase * loop, loop);
    if (at < 0)
        at += loop;
    return at > length ? loop - at : at;
}

void setPoint(CharTable& t, int i, GradientPoint point) {
    t.colors[i] = point.color;
    t.alphas[i] = static_cast<std::uint8_t>(point.alpha);
}

void gradation(CharTable& t, std::span<const GradientStop> stops, ColorSpace space, double phase) {
    const int n = t.count;
    const GradientSampler sampler(stops, 0, n, space);
    for (int i = 1; i <= n; ++i)
        setPoint(t, i, sampler.at(movedPosition(i - 1, n - 1, phase)));
}

void impact(CharTable& t, std::span<const GradientStop> stops, ColorSpace space, double phase) {
    const int n = t.count;
    setPoint(t, 1, {stops.front().color, stops.front().alpha});
    if (n < 2)
        return;
    const GradientSampler sampler(stops, 1, n - 1, space);
    for (int i = 2; i <= n; ++i)
        setPoint(t, i, sampler.at(movedPosition(i - 2, n - 2, phase)));
}

void neon(CharTable& t, const std::vector<GradientStop>& cycle, double phase) {
    const int length = static_cast<int>(cycle.size());
    // Moving right: each character takes the stop its left neighbour had.
    int k = (length - static_cast<int>(phase * length)) % length;
    for (int i = 1; i <= t.count; ++i) {
        setPoint(t, i, {cycle[k % length].color, cycle[k % length].alpha});
        if (!isBlankChar(t.chars[i]))
            ++k;
    }
}

} // namespace

void applyGradientPattern(CharTable& table, PatternKind pattern,
                          std::span<const GradientStop> stops, ColorSpace space,
                          AnimationFrame frame) {
    if (table.count < 1 || stops.empty())
        return;
    if (stops.size() < std::size_t{MinStops}) { // no gradient: one colour throughout
        for (int i = 1; i <= table.count; ++i)
            setPoint(table, i, {stops.front().color, stops.front().alpha});
        return;
    }
    const double phase = phaseOf(frame);
    switch (pattern) {
    case PatternKind::Gradation:
        gradation(table, stops, space, phase);
        break;
    case PatternKind::Impact:
        impact(table, stops, space, phase);
        break;
    case PatternKind::ThreeColorNeon:
        neon(table, {stops.begin(), stops.end()}, phase);
        break;
    case PatternKind::TwoColorNeon:
        neon(table, {stops.front(), stops.back()}, phase);
        break;
    }
}

GradientPoint gradientPointAt(std::span<const GradientStop> stops, ColorSpace space,
                              double position) {
    if (stops.empty())
        return {};
    // Two characters at 0 and 100 % put every stop at its own position as its place.
    return GradientSampler(stops, 0, 2, space, false).atPlace(position);
}

} // namespace tintlace
