#pragma once
// The three colour stops as nine channels, and the automatic modes that derive some stops from
// the others, for those three and for a gradient of any number of stops.
#include "engine/ColorSpaces.h"
#include "engine/Gradient.h"

#include <array>
#include <vector>

namespace tintlace {

// Left red, green, blue; Center red, green, blue; Right red, green, blue. Each 0..255.
using StopChannels = std::array<int, 9>;

enum class Stop { Left, Center, Right };

// Where one channel (0 red, 1 green, 2 blue) of one stop sits among the nine.
constexpr int channelIndex(Stop stop, int channel) {
    return static_cast<int>(stop) * 3 + channel;
}

// At most one automatic mode is on at a time.
enum class AutoStopMode {
    None,
    AutoCenter,      // Center the middle of Left and Right in the gradation's colour space
    Rainbow,         // Center and Right made from Left's channels rotated
    RightFollowsLeft // Right equals Left
};

// The channels with the automatic mode applied; the stops it does not derive are unchanged.
// `space` is the one the gradation mixes in: the middle colour is taken there. In sRGB each
// Center channel lies halfway from Left to Right, truncated toward zero, so that a saved
// scheme's Center and the markup made from it do not move by one.
StopChannels applyAutoStopMode(StopChannels channels, AutoStopMode mode, ColorSpace space);

// The same for a gradient of any number of stops; only colours change, every stop keeps its
// position and opacity. For the plain three stops it gives what the channels above give.
// - AutoCenter: every inner stop the mix of the first and the last stop at its position
//   (t = (position - first's) / (last's - first's)) in `space`; in sRGB each channel moves
//   that part of the way from the first's, truncated toward it.
// - Rainbow: stop k of n the first stop's colour with its hue turned k / n of the circle (the
//   hue of HSV, which a third of a turn moves red to green and green to blue exactly).
// - RightFollowsLeft: the last stop the first's colour.
std::vector<GradientStop> applyAutoStopMode(std::vector<GradientStop> stops, AutoStopMode mode,
                                            ColorSpace space);

// The gradient turned end to end: the stops in reverse order, each at 100 % less its position.
std::vector<GradientStop> exchangedStops(std::vector<GradientStop> stops);

// `color` with its HSV hue turned `numerator` / `denominator` of the full circle forward (red
// towards green); grey stays as it is.
Color turnedHue(Color color, int numerator, int denominator);

} // namespace tintlace
