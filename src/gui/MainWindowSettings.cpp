// MainWindow: the options and the window position kept in the settings file.
#include "gui/AboutDialog.h"
#include "gui/MainWindow.h"
#include "gui/WindowPlacement.h"
#include "store/Settings.h"

#include <QGuiApplication>
#include <QScreen>

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

namespace tintlace {

namespace {
std::string settingsPath(const std::string& settingsDir) {
    return settingsDir + SettingsFileName;
}

void setChecked(QCheckBox* box, bool checked) {
    const QSignalBlocker block(box);
    box->setChecked(checked);
}
} // namespace

void MainWindow::loadSettings() {
    const StoredSettings stored = readStoredSettings(settingsPath(m_settingsDir));
    const Settings& s = stored.settings;
    // Without a stored position the window manager places the window.
    if (stored.holdsPosition) {
        std::vector<QRect> screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens.push_back(screen->availableGeometry());
        move(placeOnScreens(QRect(QPoint(s.x, s.y), size()), screens));
    }
    applySettings(s, m_design);
    setChecked(m_pngCheck, s.png);
    if (const int listed = m_formatBox->findData(s.listedFormat); listed >= 0)
        m_formatBox->setCurrentIndex(listed);
    setStopDisplay({s.hexValues, s.colorCodes});
}

void MainWindow::saveSettings() {
    readControls();
    Settings s;
    // The client area's corner, which is what move() places before the window manager adds
    // its frame: saving the frame's corner would move the window by the frame at every start.
    s.x = geometry().x();
    s.y = geometry().y();
    storeDesignOptions(m_design, s);
    s.png = m_pngCheck->isChecked();
    s.listedFormat = m_formatBox->currentData().toInt();
    s.hexValues = m_stopDisplay.hexValues;
    s.colorCodes = m_stopDisplay.colorCodes;
    writeSettings(settingsPath(m_settingsDir), s);
}

void MainWindow::saveSettingsOnClose() {
    if (m_useSettingsFile)
        saveSettings();
}

} // namespace tintlace
