// MainWindow: the three colour stops, their sliders and value panels, and the colour dialog.
#include "gui/ColorPanel.h"
#include "gui/MainWindow.h"
#include "gui/Services.h"

#include <QScrollBar>

namespace tintlace {

void MainWindow::connectStops() {
    for (Stop stop : {Stop::Left, Stop::Center, Stop::Right}) {
        for (int channel = 0; channel < 3; ++channel) {
            QScrollBar* slider = m_channelSliders[channelIndex(stop, channel)];
            // A drag is one step of undo, and the next drag another; each key press or click
            // on the slider is one of its own. The slider announces the user's moves through
            // its actions, with the new position; a value set from code announces none.
            connect(slider, &QScrollBar::sliderPressed, this, [this] { ++m_dragNumber; });
            connect(slider, &QScrollBar::actionTriggered, this, [this, slider, stop, channel] {
                guarded([&] {
                    dispatch(action::MoveChannel{stop, channel, slider->sliderPosition(),
                                                 slider->isSliderDown() ? m_dragNumber : 0});
                });
            });
            connect(m_channelValues[channelIndex(stop, channel)], &ColorPanel::edited, this,
                    [this, stop, channel](const QString& typed) {
                        guarded([&] { enterChannelValue(stop, channel, typed); });
                    });
        }
        connect(m_stopPanels[static_cast<std::size_t>(stop)], &ColorPanel::clicked, this,
                [this, stop] { guarded([&] { chooseStopColor(stop); }); });
    }
}

void MainWindow::enterChannelValue(Stop stop, int channel, const QString& typed) {
    dispatch(action::TypeChannelValue{stop, channel, typed.toStdString()});
}

// The colour dialog opens on the colour being changed.
void MainWindow::chooseStopColor(Stop stop) {
    if (std::optional<Color> color =
            m_services.chooseColor(this, stopColor(m_state.design.stops, stop)))
        dispatch(action::SetStopColor{stop, *color});
}

void MainWindow::choosePictureColor(Color PictureOptions::*color) {
    if (std::optional<Color> chosen = m_services.chooseColor(this, m_state.design.picture.*color))
        dispatch(action::SetPictureColor{color, *chosen});
}

void MainWindow::exchangeStops() {
    dispatch(action::ExchangeStops{});
    m_channelSliders[0]->setFocus();
}

} // namespace tintlace
