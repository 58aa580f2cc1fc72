/*
 * Sets up the Qt application for the window (name, Qt's Japanese dialog translation, font
 * substitutions, hint style), finds the data folder from the executable's folder, and runs the
 * main window so that an exception thrown while building it becomes a message box.
 */
#include "app/Application.h"

#include "app/FontSetup.h"
#include "app/MainWindow.h"
#include "app/Hints.h"
#include "app/QtServices.h"
#include "store/DataDir.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

namespace tintlace {

void setUpApplication(QApplication& app) {
    app.setApplicationName("TINTLACE");
    auto* translator = new QTranslator(&app);
    // The translator is installed only when the qtbase Japanese file loads from Qt's translations
    // folder; otherwise the dialogs keep Qt's own text.
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    installFontSubstitutions();
    installHintStyle(app);
}

std::string applicationDataDir() {
    return resolveDataDir(QCoreApplication::applicationDirPath().toStdString() + "/");
}

int runWindow(QApplication& app) {
    // Declared before the window, so the services outlive it and are destroyed after it.
    QtServices services;
    try {
        MainWindow window(services, applicationDataDir());
        window.show();
        return app.exec();
    } catch (const std::exception& error) {
        // Only start-up can get here: handlers show their own errors and go on.
        QMessageBox::critical(nullptr, "TINTLACE", QString::fromUtf8(error.what()));
        return 0;
    }
}

} // namespace tintlace
