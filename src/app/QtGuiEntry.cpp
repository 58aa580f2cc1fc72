// The entry points of the Qt GUI module (QtGuiModule.h).
#include "app/FontConfiguration.h"
#include "app/QtGuiModule.h"
#include "cli/QtDrawing.h"
#include "gui/Application.h"

#include <QApplication>

#include <malloc.h>

extern "C" int tintlaceRunWindow(int* argc, char** argv) {
    using namespace tintlace;
    // The window allocates on one thread; with one malloc arena, the start-up thread below and
    // Qt's event reader allocate there too instead of each mapping a heap of its own while the
    // main thread is loading Qt's platform plugin.
    mallopt(M_ARENA_MAX, 1);
    std::jthread fontConfiguration = startReadingFontConfiguration();
    QApplication app(*argc, argv);
    fontConfiguration.join();
    setUpApplication(app);
    return runWindow(app);
}

extern "C" tintlace::Drawing* tintlaceStartDrawing(int* argc, char** argv) {
    return tintlace::startQtDrawing(*argc, argv);
}
