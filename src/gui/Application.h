#pragma once
// Start-up of the window.
#include "store/DataDir.h"
#include "translation/UiLanguage.h"

#include <string>

class QApplication;

namespace tintlace {

// Title, desktop entry name, window icon, the language of the user interface (the program's
// texts and Qt's dialogs), font substitutions, hint style.
void setUpApplication(QApplication& app);
// The help page in `language` for an executable in `executableFolder`: "help/tintlace.html"
// (Japanese) or "help/en/tintlace.html" (English) beside it (the build folder), else the same
// under "../share/tintlace/" from it (an installed program). When neither exists, the
// installed place, so that a message can name where it should be.
std::string findHelpPage(const std::string& executableFolder, UiLanguage language);
// findHelpPage for this executable in the language of the user interface.
std::string applicationHelpPage();
// Creates the main window, shows it and runs the event loop.
int runWindow(QApplication& app);

} // namespace tintlace
