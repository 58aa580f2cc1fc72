// TINTLACE: opens the window, or with --html, --css (and the other batch options) prints the
// markup that the same window logic makes, without a display. The window and the pictures are
// drawn by the Qt GUI module (QtGuiModule.h), loaded only when a run needs it.
#include "app/QtGuiModule.h"
#include "cli/BatchMode.h"
#include "platform/StandardStreams.h"

#include <csignal>

int main(int argc, char** argv) {
    using namespace tintlace;
    // Before anything is opened: a file must never take the number of a closed standard output.
    holdStandardDescriptors();
    // Under a file-size limit, a write past it would kill the program with SIGXFSZ and leave
    // the hidden temporary file behind. Ignored, the write fails with EFBIG instead, and the
    // writer reports it and removes the temporary like any other write error.
    std::signal(SIGXFSZ, SIG_IGN);
    if (isBatchInvocation(argc, argv))
        return runBatch(argc, argv, startDrawingFromModule);
    return runWindowFromModule(argc, argv);
}
