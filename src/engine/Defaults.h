#pragma once
// The values of a very first start: the window, batch mode, the scheme loader and the settings
// file all begin from these.
#include "engine/StopModes.h"
#include "platform/Color.h"

namespace tintlace::defaults {

inline constexpr const char* Text = "Hello World Wide Web ! (^-^)/";
inline constexpr int Size = 6;   // of 1..7
inline constexpr int Amount = 5; // of 1..6
// Left yellow, Center cyan, Right magenta.
inline constexpr StopChannels Channels = {255, 255, 0, 0, 255, 255, 255, 0, 255};

inline constexpr Color Background = 0x000000;
inline constexpr Color ShadowColor = 0x808080;
inline constexpr Color LightEdgeColor = 0xFFFFFF;
inline constexpr Color DarkEdgeColor = 0x606060;

} // namespace tintlace::defaults
