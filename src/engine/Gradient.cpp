/*
 * Builds and checks gradient stop lists and flattens a translucent colour onto a background. The
 * plain three stops put Center at FullPosition / 2 (50 %). stopsProblem tests the count first,
 * then each stop in list order, and returns at the first fault found.
 */
#include "engine/Gradient.h"

#include "engine/StopList.h"

namespace tintlace {

std::vector<GradientStop> threeStops(Color left, Color center, Color right) {
    return {{left, 0, OpaqueAlpha},
            {center, FullPosition / 2, OpaqueAlpha},
            {right, FullPosition, OpaqueAlpha}};
}

bool isPlainThreeStops(std::span<const GradientStop> stops) {
    return stops.size() == 3 && stops[0].position == 0 && stops[1].position == FullPosition / 2 &&
           stops[2].position == FullPosition && stops[0].alpha == OpaqueAlpha &&
           stops[1].alpha == OpaqueAlpha && stops[2].alpha == OpaqueAlpha;
}

std::optional<std::string> stopsProblem(std::span<const GradientStop> stops) {
    const int count = static_cast<int>(stops.size());
    if (count < MinStops || count > MaxStops)
        return "a gradient has " + std::to_string(MinStops) + " to " + std::to_string(MaxStops) +
               " stops, not " + std::to_string(count);
    for (int k = 0; k < count; ++k) {
        const GradientStop& stop = stops[k];
        const std::string name = "stop " + std::to_string(k + 1);
        // Any bit above the 24 colour bits makes the stop invalid.
        if (stop.color > 0xFFFFFF)
            return name + " has no colour of red, green and blue";
        if (stop.position < 0 || stop.position > FullPosition)
            return name + " lies at " + positionText(stop.position) + ", outside 0% to 100%";
        if (stop.alpha < 0 || stop.alpha > OpaqueAlpha)
            return name + " has the opacity " + std::to_string(stop.alpha) + ", outside 0 to 255";
        // Only a strictly earlier position fails, so equal positions pass and form a hard edge.
        if (k > 0 && stop.position < stops[k - 1].position)
            return name + " at " + positionText(stop.position) + " lies before stop " +
                   std::to_string(k) + " at " + positionText(stops[k - 1].position) +
                   "; stops go from left to right";
    }
    return std::nullopt;
}

Color colorOver(Color color, int alpha, Color background) {
    const auto channel = [alpha](int front, int back) {
        // Adding OpaqueAlpha / 2 before dividing rounds to nearest: front 255 at alpha 128 over 0
        // gives (32640 + 127) / 255 = 128. The result stays within 0..255 only while alpha stays
        // within 0..255.
        return (front * alpha + back * (OpaqueAlpha - alpha) + OpaqueAlpha / 2) / OpaqueAlpha;
    };
    return makeColor(channel(colorRed(color), colorRed(background)),
                     channel(colorGreen(color), colorGreen(background)),
                     channel(colorBlue(color), colorBlue(background)));
}

} // namespace tintlace
