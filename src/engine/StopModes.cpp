/*
 * Derives some colour stops of a gradient from others under one automatic mode, and turns a
 * gradient end to end. The three-stop form unpacks the nine channels into colours, runs the vector
 * form on them and writes the colours back, so both forms share one rule for each mode. Rainbow
 * rests on turnedHue, which moves whole thirds of the HSV hue circle by rotating channels and the
 * rest of a third by rebuilding the middle channel. Every function takes its input by value and
 * returns the changed copy.
 */
#include "engine/StopModes.h"

#include <algorithm>
#include <cmath>

namespace tintlace {

StopChannels applyAutoStopMode(StopChannels s, AutoStopMode mode, ColorSpace space) {
    const auto colorOf = [&s](Stop stop) {
        return makeColor(s[channelIndex(stop, 0)], s[channelIndex(stop, 1)],
                         s[channelIndex(stop, 2)]);
    };
    const std::vector<GradientStop> stops = applyAutoStopMode(
        threeStops(colorOf(Stop::Left), colorOf(Stop::Center), colorOf(Stop::Right)), mode, space);
    for (const Stop stop : {Stop::Left, Stop::Center, Stop::Right}) {
        // The result is read by the enum's value (Left 0, Center 1, Right 2), the order in which
        // the three colours were passed in.
        const Color color = stops[static_cast<int>(stop)].color;
        s[channelIndex(stop, 0)] = colorRed(color);
        s[channelIndex(stop, 1)] = colorGreen(color);
        s[channelIndex(stop, 2)] = colorBlue(color);
    }
    return s;
}

namespace {

// Red, green, blue to blue, red, green: a third of the hue circle forward.
Color turnedThird(Color c) {
    return makeColor(colorBlue(c), colorRed(c), colorGreen(c));
}

// The hue turned `fraction` (0 <= fraction < 1) of a third of the circle forward. The largest and
// the smallest channel stay; the middle one is placed where the new hue needs it.
Color turnedPartOfThird(Color c, double fraction) {
    const int channels[3] = {colorRed(c), colorGreen(c), colorBlue(c)};
    const int high = *std::max_element(channels, channels + 3);
    const int low = *std::min_element(channels, channels + 3);
    // A zero turn, or grey (no chroma and so no hue), returns the colour unchanged; this also
    // keeps the divisions by chroma below from seeing zero.
    if (fraction == 0 || high == low)
        return c;
    const double chroma = high - low;
    // HSV hue in sixths of the circle, 0 <= hue < 6.
    double hue = high == channels[0]   ? std::fmod((channels[1] - channels[2]) / chroma + 6, 6)
                 : high == channels[1] ? (channels[2] - channels[0]) / chroma + 2
                                       : (channels[0] - channels[1]) / chroma + 4;
    hue = std::fmod(hue + 2 * fraction, 6);
    const double rising = hue - 2 * std::floor(hue / 2); // 0..2 within its third
    // The middle channel follows a triangle over each third: low at rising 0 and 2, high at rising
    // 1. Worked: red (255, 0, 0) turned by fraction 0.5 gets hue 1 and rising 1, so middle = 0 +
    // 255 * 1 = 255, and case 1 gives (255, 255, 0), yellow.
    const int middle = low + static_cast<int>(std::lround(chroma * (1 - std::abs(rising - 1))));
    int rgb[3];
    switch (static_cast<int>(hue)) {
    case 0:
        rgb[0] = high, rgb[1] = middle, rgb[2] = low;
        break;
    case 1:
        rgb[0] = middle, rgb[1] = high, rgb[2] = low;
        break;
    case 2:
        rgb[0] = low, rgb[1] = high, rgb[2] = middle;
        break;
    case 3:
        rgb[0] = low, rgb[1] = middle, rgb[2] = high;
        break;
    case 4:
        rgb[0] = middle, rgb[1] = low, rgb[2] = high;
        break;
    default:
        rgb[0] = high, rgb[1] = low, rgb[2] = middle;
        break;
    }
    return makeColor(rgb[0], rgb[1], rgb[2]);
}

} // namespace

Color turnedHue(Color color, int numerator, int denominator) {
    // Whole thirds exactly, by moving the channels, then the rest of a third.
    const int thirds = 3 * numerator / denominator;
    for (int k = 0; k < thirds % 3; ++k)
        color = turnedThird(color);
    return turnedPartOfThird(color, static_cast<double>(3 * numerator % denominator) / denominator);
}

std::vector<GradientStop> applyAutoStopMode(std::vector<GradientStop> stops, AutoStopMode mode,
                                            ColorSpace space) {
    if (stops.size() < 2)
        return stops;
    const GradientStop first = stops.front(), last = stops.back();
    const int count = static_cast<int>(stops.size());
    switch (mode) {
    case AutoStopMode::None:
        break;
    case AutoStopMode::AutoCenter: {
        const Oklab firstLab = toOklab(first.color), lastLab = toOklab(last.color);
        const int span = last.position - first.position;
        for (int k = 1; k < count - 1; ++k) {
            // A zero or negative span gives every inner stop t = 0, and with it the first stop's
            // colour.
            const double t =
                span > 0 ? static_cast<double>(stops[k].position - first.position) / span : 0;
            if (space != ColorSpace::Srgb) {
                // At t = 0 the first colour is taken as it is, not passed through Oklab and back.
                stops[k].color = t == 0 ? first.color : mixOklabAt(firstLab, lastLab, t, t, space);
                continue;
            }
            const auto channel = [t](int from, int to) {
                // Worked: from 255 to 0 at t = 0.5 gives 255 + int(-127.5) = 255 - 127 = 128.
                return from + static_cast<int>((to - from) * t); // truncated toward `from`
            };
            stops[k].color = makeColor(channel(colorRed(first.color), colorRed(last.color)),
                                       channel(colorGreen(first.color), colorGreen(last.color)),
                                       channel(colorBlue(first.color), colorBlue(last.color)));
        }
        break;
    }
    case AutoStopMode::Rainbow:
        // Stop 0 keeps its colour, and stop k of count gets it turned k / count, so the last stop
        // stops short of a full turn.
        for (int k = 1; k < count; ++k)
            stops[k].color = turnedHue(first.color, k, count);
        break;
    case AutoStopMode::RightFollowsLeft:
        stops.back().color = first.color;
        break;
    }
    return stops;
}

std::vector<GradientStop> exchangedStops(std::vector<GradientStop> stops) {
    // Reversing and mirroring together keep ascending positions ascending: 0, 30, FullPosition
    // becomes 0, FullPosition - 30, FullPosition.
    std::reverse(stops.begin(), stops.end());
    for (GradientStop& stop : stops)
        stop.position = FullPosition - stop.position;
    return stops;
}

} // namespace tintlace
