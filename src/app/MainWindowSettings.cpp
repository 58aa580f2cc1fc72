// MainWindow: the options and the window position kept in the settings file.
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "store/Settings.h"

namespace tintlace {

namespace {
std::string settingsPath(const std::string& settingsDir) { return settingsDir + SettingsFileName; }
} // namespace

void MainWindow::loadSettings() {
    const Settings s = readSettings(settingsPath(m_settingsDir));
    move(s.x, s.y);
    applySettings(s, m_design);
    setStopDisplay({s.hexValues, s.colorCodes});
}

void MainWindow::saveSettings() {
    readControls();
    Settings s;
    s.x = pos().x();
    s.y = pos().y();
    storeDesignOptions(m_design, s);
    s.hexValues = m_stopDisplay.hexValues;
    s.colorCodes = m_stopDisplay.colorCodes;
    writeSettings(settingsPath(m_settingsDir), s);
}

void MainWindow::saveSettingsOnClose() {
    if (m_useSettingsFile)
        saveSettings();
}

} // namespace tintlace
