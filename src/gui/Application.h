#pragma once
// Start-up of the window.
#include "store/DataDir.h"

#include <string>

class QApplication;

namespace tintlace {

// Title, desktop entry name, window icon, Japanese translation of Qt's standard dialogs, font
// substitutions, hint style.
void setUpApplication(QApplication& app);
// The help page for an executable in `executableFolder`: "help/tintlace.html" beside it (the
// build folder), else "../share/tintlace/help/tintlace.html" from it (an installed program).
// When neither exists, the installed place, so that a message can name where it should be.
std::string findHelpPage(const std::string& executableFolder);
// findHelpPage for this executable.
std::string applicationHelpPage();
// Creates the main window, shows it and runs the event loop.
int runWindow(QApplication& app);

} // namespace tintlace
