#pragma once
// Loading the Qt GUI module (module/QtGuiInterface.h): once, the first time a run needs it, from
// the folder of the executable only.
#include "module/QtGuiInterface.h"

#include <string>

namespace tintlace {

// The module's file for an executable at `executablePath`: "tintlace-qtgui.so" beside it (the
// build folder), else in "../lib/tintlace/" from it (an installed program).
std::string qtGuiModulePath(const std::string& executablePath);

// The module's functions, loaded the first time. Throws UserError, before anything of the
// module is mapped, when the executable's own path is unknown (no /proc and no usable start
// name), or the module is missing, cut short or of another build.
const QtGuiFunctions& qtGuiModule();

// Opens the window and runs it; returns the exit status, 1 when the module cannot be loaded
// (with a line on standard error).
int runWindowFromModule(int& argc, char** argv);
// A DrawingStarter that loads the module; throws UserError when it cannot be loaded.
DrawingPtr startDrawingFromModule(int& argc, char** argv);

} // namespace tintlace
