#pragma once
// Reading fontconfig's configuration ahead of Qt.

#include <thread>

namespace tintlace {

// Starts reading fontconfig's configuration and font caches on a thread of its own. Qt reads
// them when the window first asks for a font, which is after QApplication is made; begun
// before, the reading overlaps Qt's connection to the display. Join the thread before any font
// is used, or Qt reads them a second time alongside it.
std::jthread startReadingFontConfiguration();

} // namespace tintlace
