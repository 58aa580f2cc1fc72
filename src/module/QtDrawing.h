#pragma once
// The drawing of the command line on Qt: a GUI application on the offscreen platform, the
// installed font list and the pictures of render/.
#include "cli/Drawing.h"

namespace tintlace {

// A DrawingStarter.
DrawingPtr startQtDrawing(int& argc, char** argv);

} // namespace tintlace
