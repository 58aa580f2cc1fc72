#include "engine/StopModes.h"

namespace tintlace {

StopChannels applyAutoStopMode(StopChannels s, AutoStopMode mode, ColorSpace space) {
    const auto at = [&s](Stop stop, int channel) -> int& { return s[channelIndex(stop, channel)]; };
    // C++ division truncates toward zero.
    switch (mode) {
    case AutoStopMode::None:
        break;
    case AutoStopMode::AutoCenter:
        if (space == ColorSpace::Srgb) {
            for (int ch = 0; ch < 3; ++ch)
                at(Stop::Center, ch) =
                    (at(Stop::Right, ch) - at(Stop::Left, ch)) / 2 + at(Stop::Left, ch);
            break;
        }
        {
            const auto colorOf = [&at](Stop stop) {
                return makeColor(at(stop, 0), at(stop, 1), at(stop, 2));
            };
            const Color middle = mixColors(colorOf(Stop::Left), colorOf(Stop::Right), 1, 2, space);
            at(Stop::Center, 0) = colorRed(middle);
            at(Stop::Center, 1) = colorGreen(middle);
            at(Stop::Center, 2) = colorBlue(middle);
        }
        break;
    case AutoStopMode::Rainbow: {
        const int red = at(Stop::Left, 0), green = at(Stop::Left, 1), blue = at(Stop::Left, 2);
        at(Stop::Center, 0) = blue;
        at(Stop::Center, 1) = red;
        at(Stop::Center, 2) = green;
        at(Stop::Right, 0) = green;
        at(Stop::Right, 1) = blue;
        at(Stop::Right, 2) = red;
        break;
    }
    case AutoStopMode::RightFollowsLeft:
        for (int ch = 0; ch < 3; ++ch)
            at(Stop::Right, ch) = at(Stop::Left, ch);
        break;
    }
    return s;
}

} // namespace tintlace
