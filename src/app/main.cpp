// TINTLACE: opens the window, or with --html, --css (and the other batch options) prints the
// markup that the same window logic makes, without a display.
#include "app/FontConfiguration.h"
#include "cli/BatchMode.h"
#include "gui/Application.h"
#include "platform/StandardStreams.h"

#include <QApplication>

#include <csignal>
#include <malloc.h>

int main(int argc, char** argv) {
    using namespace tintlace;
    // Before anything is opened: a file must never take the number of a closed standard output.
    holdStandardDescriptors();
    // Under a file-size limit, a write past it would kill the program with SIGXFSZ and leave
    // the hidden temporary file behind. Ignored, the write fails with EFBIG instead, and the
    // writer reports it and removes the temporary like any other write error.
    std::signal(SIGXFSZ, SIG_IGN);
    if (isBatchInvocation(argc, argv))
        return runBatch(argc, argv);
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
