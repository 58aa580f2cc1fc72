#pragma once
// The part of the program that draws with Qt GUI, built as a module of its own: the window, and
// the fonts and pictures of the command line. The executable loads it the first time a run
// needs it, so that a run that only writes markup loads neither Qt GUI nor fontconfig. The
// module takes everything else (the libraries without Qt GUI) from the executable.
#include "cli/Drawing.h"

namespace tintlace {

// The module's file: "tintlace-qtgui.so" beside the executable (the build folder), else in
// "../lib/tintlace/" from it (an installed program).
std::string qtGuiModulePath(const std::string& executableFolder);

// Opens the window and runs it (the module's runWindow); returns the exit status, 1 when the
// module cannot be loaded (with a line on standard error).
int runWindowFromModule(int& argc, char** argv);
// A DrawingStarter that loads the module; throws UserError when it cannot be loaded.
Drawing* startDrawingFromModule(int& argc, char** argv);

} // namespace tintlace

// The module's entry points, looked up by name.
extern "C" {
int tintlaceRunWindow(int* argc, char** argv);
tintlace::Drawing* tintlaceStartDrawing(int* argc, char** argv);
}
