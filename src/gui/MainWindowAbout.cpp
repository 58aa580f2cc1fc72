// MainWindow: the About box with the stop display options, and the help page.
#include "gui/AboutDialog.h"
#include "gui/Application.h"
#include "gui/MainWindow.h"
#include "gui/Services.h"

#include <QCheckBox>

namespace tintlace {

namespace {
// Centre of `inner` on `outer`, halves truncated toward zero; not clamped to the screen.
int centred(int outerStart, int outerSize, int innerSize) {
    return outerStart + (outerSize - innerSize) / 2;
}
} // namespace

AboutDialog& MainWindow::aboutDialog() {
    if (!m_aboutDialog) {
        m_aboutDialog = std::make_unique<AboutDialog>(
            this, m_services, QString::fromStdString(applicationHelpPage()));
        m_aboutDialog->setStopDisplay(m_stopDisplay);
        connect(m_aboutDialog.get(), &AboutDialog::stopDisplayChanged, this,
                [this] { m_stopDisplay = m_aboutDialog->stopDisplay(); });
    }
    return *m_aboutDialog;
}

void MainWindow::setStopDisplay(const StopDisplayOptions& options) {
    m_stopDisplay = options;
    if (m_aboutDialog)
        m_aboutDialog->setStopDisplay(options);
    if (m_shown)
        showStops();
}

void MainWindow::showAbout() {
    m_services.beep();
    AboutDialog& dialog = aboutDialog();
    const QRect outer = frameGeometry();
    const QRect inner = dialog.frameGeometry();
    dialog.move(centred(outer.left(), outer.width(), inner.width()),
                centred(outer.top(), outer.height(), inner.height()));
    m_services.showModal(dialog);
    readControls();
    redraw();
}

void MainWindow::openHelp() {
    openOrReport(m_services, this, QString::fromStdString(applicationHelpPage()));
}

} // namespace tintlace
