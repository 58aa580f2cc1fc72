#pragma once
// The values of a very first start: the window, batch mode, the scheme loader and the settings
// file all begin from these.
#include "platform/Color.h"

namespace tintlace::defaults {

inline constexpr const char* Text = "Hello World Wide Web ! (^-^)/";
inline constexpr int Size = 6;   // of 1..7
inline constexpr int Amount = 5; // of 1..6
// The three stops: Left yellow, Center cyan, Right magenta.
inline constexpr Color LeftColor = makeColor(255, 255, 0);
inline constexpr Color CenterColor = makeColor(0, 255, 255);
inline constexpr Color RightColor = makeColor(255, 0, 255);

inline constexpr Color Background = 0x000000;
inline constexpr Color ShadowColor = 0x808080;
inline constexpr Color LightEdgeColor = 0xFFFFFF;
inline constexpr Color DarkEdgeColor = 0x606060;

} // namespace tintlace::defaults
