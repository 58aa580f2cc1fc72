#pragma once
// Start-up shared by the window and batch mode.
#include "store/DataDir.h"

#include <string>

class QApplication;

namespace tintlace {

// Title, desktop entry name, window icon, Japanese translation of Qt's standard dialogs, font
// substitutions, hint style.
void setUpApplication(QApplication& app);
// The settings folder and the scheme folder for this executable and user (DataDir.h); schemes
// left in the scheme folder of earlier versions are moved over first.
DataFolders applicationDataFolders();
// The help page for an executable in `executableFolder`: "help/tintlace.html" beside it (the
// build folder), else "../share/tintlace/help/tintlace.html" from it (an installed program).
// When neither exists, the installed place, so that a message can name where it should be.
std::string findHelpPage(const std::string& executableFolder);
// findHelpPage for this executable.
std::string applicationHelpPage();
// Creates the main window, shows it and runs the event loop.
int runWindow(QApplication& app);

} // namespace tintlace
