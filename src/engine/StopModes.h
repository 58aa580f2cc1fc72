#pragma once
// The three colour stops as nine channels, and the automatic modes that derive some stops from
// the others.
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
    AutoCenter,      // each Center channel halfway from Left to Right, truncated toward zero
    Rainbow,         // Center and Right made from Left's channels rotated
    RightFollowsLeft // Right equals Left
};

// The channels with the automatic mode applied; the stops it does not derive are unchanged.
StopChannels applyAutoStopMode(StopChannels channels, AutoStopMode mode);

} // namespace tintlace
