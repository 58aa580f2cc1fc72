// MainWindow: the three colour stops, the colour dialog and the automatic stop modes.
#include "gui/MainWindow.h"
#include "gui/Services.h"
#include "gui/StopDisplay.h"

#include <QApplication>

#include <QCheckBox>
#include <QScrollBar>

namespace tintlace {

void MainWindow::onChannelChanged() {
    readControls();
    redraw();
}

void MainWindow::enterChannelValue(int index, const QString& typed) {
    const std::optional<int> value = parseChannelText(typed.toStdString(), m_stopDisplay.hexValues);
    if (!value) {
        QApplication::beep();
        showStatus(m_stopDisplay.hexValues ? QStringLiteral("00〜FFの16進数で入力してください")
                                           : QStringLiteral("0〜255の数で入力してください"));
        return;
    }
    m_channelSliders[index]->setValue(*value); // its change redraws
}

std::optional<Color> MainWindow::runColorDialog() {
    std::optional<Color> chosen = m_services.chooseColor(this, m_dialogColor);
    if (chosen)
        m_dialogColor = *chosen;
    return chosen;
}

void MainWindow::chooseColor(Color& target) {
    readControls();
    if (std::optional<Color> c = runColorDialog())
        target = *c;
    redraw();
}

void MainWindow::chooseStopColor(Stop stop) {
    readControls();
    if (std::optional<Color> c = runColorDialog())
        setStopColor(m_design.channels, stop, *c);
    redraw();
}

void MainWindow::chooseBackgroundColor() {
    chooseColor(m_design.picture.background);
}
void MainWindow::chooseShadowColor() {
    chooseColor(m_design.picture.shadowColor);
}
void MainWindow::chooseLightEdgeColor() {
    chooseColor(m_design.picture.lightEdgeColor);
}
void MainWindow::chooseDarkEdgeColor() {
    chooseColor(m_design.picture.darkEdgeColor);
}

// Checking one automatic box unchecks the other two; unchecking one only turns its mode off,
// without a redraw, so the stops keep the values the mode last gave them.
void MainWindow::onAutoModeToggled(QCheckBox* toggled) {
    if (toggled->isChecked()) {
        for (QCheckBox* box : {m_autoCenterCheck, m_rainbowCheck, m_rightFollowsLeftCheck})
            if (box != toggled)
                box->setChecked(false);
    }
    readControls();
    if (toggled->isChecked())
        redraw();
}

void MainWindow::exchangeStops() {
    readControls();
    StopChannels& c = m_design.channels;
    for (int channel = 0; channel < 3; ++channel)
        std::swap(c[channel], c[6 + channel]);
    m_channelSliders[0]->setFocus();
    redraw();
}

} // namespace tintlace
