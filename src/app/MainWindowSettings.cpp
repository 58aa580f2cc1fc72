// MainWindow: the options and the window position kept in the settings file.
#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "store/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

namespace tintlace {

namespace {
std::string settingsPath(const std::string& settingsDir) { return settingsDir + SettingsFileName; }

// Signals are blocked so that restoring a saved value does not run the box's handlers as a user
// click would.
void setChecked(QCheckBox* box, bool checked) {
    const QSignalBlocker block(box);
    box->setChecked(checked);
}
} // namespace

void MainWindow::loadSettings() {
    const Settings s = readSettings(settingsPath(m_settingsDir));
    move(s.x, s.y);
    applySettings(s, m_design);
    setChecked(m_pngCheck, s.png);
    // A saved format the box no longer lists gives -1, and the current choice is then kept.
    if (const int listed = m_formatBox->findData(s.listedFormat); listed >= 0)
        m_formatBox->setCurrentIndex(listed);
    setStopDisplay({s.hexValues, s.colorCodes});
}

void MainWindow::saveSettings() {
    // Controls are read first so the design holds what is shown before its options are copied.
    readControls();
    Settings s;
    s.x = pos().x();
    s.y = pos().y();
    storeDesignOptions(m_design, s);
    s.png = m_pngCheck->isChecked();
    s.listedFormat = m_formatBox->currentData().toInt();
    s.hexValues = m_stopDisplay.hexValues;
    s.colorCodes = m_stopDisplay.colorCodes;
    writeSettings(settingsPath(m_settingsDir), s);
}

void MainWindow::saveSettingsOnClose() {
    // Without a settings file, nothing is written on close.
    if (m_useSettingsFile)
        saveSettings();
}

} // namespace tintlace
