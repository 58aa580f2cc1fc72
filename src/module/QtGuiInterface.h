#pragma once
// The seam between the program and its Qt GUI module, tintlace-qtgui.so: the window, and the
// fonts and pictures of the command line. The executable loads the module the first time a run
// needs it (app/QtGuiModule.h), so that a run that only writes markup loads neither Qt GUI nor
// fontconfig.
//
// The module takes every library without Qt GUI from the executable, their whole C++ interface,
// so a module works only with the executable it was built with. Both carry the same interface
// version: the program's version and a digest of the sources' headers, generated at build time.
// The module holds it twice: in an ELF note, which the executable reads before it maps the file
// (a module of another build is refused before any of its code runs), and as the argument its
// one entry point checks.
//
//   executable --(note read from the file)--> dlopen --> tintlaceQtGuiModule(version)
//              <-- QtGuiFunctions: runWindow, startDrawing (a Drawing the module deletes)
#include "QtGuiInterfaceVersion.h"
#include "cli/Drawing.h"

namespace tintlace {

// "1.66+0123456789abcdef": the program's version and the digest of the headers.
inline constexpr char QtGuiInterfaceVersion[] = TINTLACE_QTGUI_INTERFACE;

// The ELF note that carries the interface version: its owner name and type.
inline constexpr char QtGuiNoteName[] = "TINTLACE";
inline constexpr unsigned QtGuiNoteType = 1;

// What the module does, as functions of the module.
struct QtGuiFunctions {
    // Opens the window and runs it until it closes; returns the exit status. `argc` and `argv`
    // go to QApplication, which keeps them.
    int (*runWindow)(int& argc, char** argv);
    // Makes the GUI application of a command-line run on Qt's offscreen platform and reads the
    // font list (a DrawingStarter); the drawing it returns is deleted by the module.
    DrawingPtr (*startDrawing)(int& argc, char** argv);
};

} // namespace tintlace

// The module's one entry point, looked up by this name: its functions when `interfaceVersion`
// is its own, nullptr when it is not.
extern "C" const tintlace::QtGuiFunctions* tintlaceQtGuiModule(const char* interfaceVersion);
