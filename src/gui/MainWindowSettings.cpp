// MainWindow: the options and the window position kept in the settings file.
#include "gui/AboutDialog.h"
#include "gui/MainWindow.h"
#include "gui/WindowPlacement.h"
#include "store/Settings.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

namespace tintlace {

namespace {
std::string settingsPath(const std::string& settingsDir) {
    return settingsDir + SettingsFileName;
}

} // namespace

void MainWindow::loadSettings() {
    const StoredSettings stored = readStoredSettings(settingsPath(m_settingsDir));
    const Settings& s = stored.settings;
    // A stored size below the smallest gives the smallest.
    if (s.width > 0 && s.height > 0)
        resize(QSize(s.width, s.height).expandedTo(minimumSize()));
    // Without a stored position the window manager places the window.
    if (stored.holdsPosition) {
        std::vector<QRect> screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens.push_back(screen->availableGeometry());
        move(placeOnScreens(QRect(QPoint(s.x, s.y), size()), screens));
    }
    dispatch(action::ApplySettings{s});
}

void MainWindow::saveSettings() {
    const std::string path = settingsPath(m_settingsDir);
    Settings s;
    // The client area's corner, which is what move() places before the window manager adds
    // its frame: saving the frame's corner would move the window by the frame at every start.
    s.x = geometry().x();
    s.y = geometry().y();
    // The smallest size is kept as no size, so that the file of a window never resized keeps
    // its entries as they were.
    if (size() != minimumSize()) {
        s.width = width();
        s.height = height();
    }
    writeSettings(path, settingsOf(m_state, s));
}

void MainWindow::saveSettingsOnClose() {
    if (m_useSettingsFile)
        saveSettings();
}

} // namespace tintlace
