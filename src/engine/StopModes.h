#pragma once
// The three colour stops as nine channels, and the automatic modes that derive some stops from
// the others.
#include "engine/ColorSpaces.h"

#include <array>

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

} // namespace tintlace
