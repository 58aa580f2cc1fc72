#include "gui/Application.h"

#include "gui/ButtonIcons.h"
#include "gui/Hints.h"
#include "gui/MainWindow.h"
#include "gui/QtServices.h"
#include "render/FontSetup.h"
#include "translation/UiLanguage.h"

#include <QApplication>
#include <QMessageBox>

#include <filesystem>

namespace tintlace {

void setUpApplication(QApplication& app) {
    app.setApplicationName("TINTLACE");
    // Lets the desktop match the window with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TINTLACE_APP_ID));
    QApplication::setWindowIcon(applicationIcon());
    installUiLanguage(app, systemUiLanguage());
    installFontSubstitutions();
    // Dialogs, tool tips and the text inside line edits speak in the window's face too; left
    // at Qt's generic default, the first line edit alone would load a second face and search
    // its fallbacks for the Japanese.
    QApplication::setFont(windowFont());
    installHintStyle(app);
}

std::string findHelpPage(const std::string& executableFolder, UiLanguage language) {
    namespace fs = std::filesystem;
    const fs::path page = language == UiLanguage::English ? "en/tintlace.html" : "tintlace.html";
    const fs::path folder(executableFolder);
    const fs::path beside = folder / "help" / page;
    const fs::path installed = (folder / "../share/tintlace/help" / page).lexically_normal();
    std::error_code ignored;
    if (fs::is_regular_file(beside, ignored))
        return beside.lexically_normal().string();
    return installed.string();
}

std::string applicationHelpPage() {
    return findHelpPage(programFolder(), installedUiLanguage());
}

int runWindow(QApplication& app) {
    QtServices services;
    try {
        MainWindow window(services, openProgramDataFolders());
        window.show();
        return app.exec();
    } catch (const std::exception& error) {
        // Only start-up can get here: handlers show their own errors and go on.
        QMessageBox::critical(nullptr, "TINTLACE", QString::fromUtf8(error.what()));
        return 0;
    }
}

} // namespace tintlace
