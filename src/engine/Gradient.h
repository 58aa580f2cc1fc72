#pragma once
// A design's gradient as a plain value: 2 to 16 colour stops, each with its place along the
// text and its opacity. Three stops at 0, 50 and 100 % with full opacity are the plain three
// stops, Left, Center and Right, whose colours keep the arithmetic of whole steps
// (engine/GradientPatterns.h).
#include "platform/Color.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tintlace {

inline constexpr int MinStops = 2;
inline constexpr int MaxStops = 16;
// Positions are whole hundredths of a percent of the gradient's length: 0..FullPosition.
inline constexpr int FullPosition = 10000;
// Opacity is an alpha value as 8-bit colours hold it: 0 transparent .. OpaqueAlpha.
inline constexpr int OpaqueAlpha = 255;

struct GradientStop {
    Color color = 0;
    int position = 0;        // 0..FullPosition, never below the stop before it
    int alpha = OpaqueAlpha; // 0..OpaqueAlpha
    bool operator==(const GradientStop&) const = default;
};

// Left, Center and Right at 0, 50 and 100 %, opaque.
std::vector<GradientStop> threeStops(Color left, Color center, Color right);
// True for three opaque stops at 0, 50 and 100 %, whatever their colours.
bool isPlainThreeStops(std::span<const GradientStop> stops);

// What is wrong with a list of stops, naming the first stop at fault ("stop 3 ..."); nullopt
// when it is a valid gradient: 2..16 stops, colours of red, green and blue alone, positions
// 0..100 % in order (equal positions make a hard edge), alphas 0..255. English, for the command
// line's usage errors and the checks of stored designs.
std::optional<std::string> stopsProblem(std::span<const GradientStop> stops);

// `color` with opacity `alpha` drawn over an opaque `background`, each channel rounded: what
// outputs that carry no opacity show.
Color colorOver(Color color, int alpha, Color background);

} // namespace tintlace
