// MainWindow: the three colour stops, the colour dialog and the automatic stop modes.
#include "design/DesignEdits.h"
#include "gui/MainWindow.h"
#include "gui/Services.h"
#include "gui/StopDisplay.h"

#include <QScrollBar>

namespace tintlace {

void MainWindow::enterChannelValue(Stop stop, int channel, const QString& typed) {
    const bool hex = m_view.stopDisplay.hexValues;
    const std::optional<int> value = parseChannelText(typed.toStdString(), hex);
    if (!value) {
        m_services.beep();
        showStatus(hex ? tr("00〜FFの16進数で入力してください")
                       : tr("0〜255の数で入力してください"));
        return;
    }
    setDesign(withChannel(m_design, stop, channel, *value));
}

// The colour dialog opens on the colour being changed.
void MainWindow::chooseStopColor(Stop stop) {
    if (std::optional<Color> color = m_services.chooseColor(this, stopColor(m_design.stops, stop)))
        setDesign(withStopColor(m_design, stop, *color));
}

void MainWindow::choosePictureColor(Color PictureOptions::*color) {
    if (std::optional<Color> chosen = m_services.chooseColor(this, m_design.picture.*color))
        setDesign(withPictureColor(m_design, color, *chosen));
}

void MainWindow::exchangeStops() {
    setDesign(withExchangedStops(m_design));
    m_channelSliders[0]->setFocus();
}

} // namespace tintlace
