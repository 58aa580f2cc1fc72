// The Qt GUI module's entry point and its interface version (QtGuiInterface.h).
#include "gui/Application.h"
#include "module/FontConfiguration.h"
#include "module/QtDrawing.h"
#include "module/QtGuiInterface.h"

#include <QApplication>

#include <malloc.h>

#include <cstring>

namespace tintlace {

namespace {

int runQtWindow(int& argc, char** argv) {
    // The window allocates on one thread; with one malloc arena, the start-up thread below and
    // Qt's event reader allocate there too instead of each mapping a heap of its own while the
    // main thread is loading Qt's platform plugin.
    mallopt(M_ARENA_MAX, 1);
    std::jthread fontConfiguration = startReadingFontConfiguration();
    QApplication app(argc, argv);
    fontConfiguration.join();
    setUpApplication(app);
    return runWindow(app);
}

constexpr QtGuiFunctions functions{runQtWindow, startQtDrawing};

} // namespace

} // namespace tintlace

// The interface version as an ELF note (QtGuiNoteName, QtGuiNoteType), which the executable
// reads from the file before it maps it: namesz, descsz, type, then the name and the version,
// each padded to four bytes.
asm(".pushsection .note.tintlace,\"a\",@note\n"
    ".balign 4\n"
    ".long 2f - 1f\n"
    ".long 4f - 3f\n"
    ".long 1\n"
    "1: .asciz \"TINTLACE\"\n"
    "2: .balign 4\n"
    "3: .asciz \"" TINTLACE_QTGUI_INTERFACE "\"\n"
    "4: .balign 4\n"
    ".popsection\n");

extern "C" __attribute__((visibility("default"))) const tintlace::QtGuiFunctions*
tintlaceQtGuiModule(const char* interfaceVersion) {
    if (interfaceVersion == nullptr ||
        std::strcmp(interfaceVersion, tintlace::QtGuiInterfaceVersion) != 0)
        return nullptr;
    return &tintlace::functions;
}
