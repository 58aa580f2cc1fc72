#include "engine/StopModes.h"

namespace tintlace {

StopChannels applyAutoStopMode(StopChannels s, AutoStopMode mode) {
    // s[0..2] Left, s[3..5] Center, s[6..8] Right; C++ division truncates toward zero.
    switch (mode) {
    case AutoStopMode::None:
        break;
    case AutoStopMode::AutoCenter:
        for (int ch = 0; ch < 3; ++ch)
            s[3 + ch] = (s[6 + ch] - s[ch]) / 2 + s[ch];
        break;
    case AutoStopMode::Rainbow: {
        const int red = s[0], green = s[1], blue = s[2];
        s[3] = blue;
        s[4] = red;
        s[5] = green;
        s[6] = green;
        s[7] = blue;
        s[8] = red;
        break;
    }
    case AutoStopMode::RightFollowsLeft:
        for (int ch = 0; ch < 3; ++ch)
            s[6 + ch] = s[ch];
        break;
    }
    return s;
}

} // namespace tintlace
