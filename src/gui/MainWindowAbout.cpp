// MainWindow: the About box with the stop display options, and the help page.
#include "gui/AboutDialog.h"
#include "gui/Application.h"
#include "gui/MainWindow.h"
#include "gui/Services.h"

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
        m_aboutDialog->setStopDisplay(m_state.stopDisplay);
        // The stops behind the dialog show each option as it is ticked.
        connect(m_aboutDialog.get(), &AboutDialog::stopDisplayChanged, this, [this] {
            guarded([this] { dispatch(action::SetStopDisplay{m_aboutDialog->stopDisplay()}); });
        });
    }
    return *m_aboutDialog;
}

void MainWindow::showAbout() {
    m_services.beep();
    AboutDialog& dialog = aboutDialog();
    const QRect outer = frameGeometry();
    const QRect inner = dialog.frameGeometry();
    dialog.move(centred(outer.left(), outer.width(), inner.width()),
                centred(outer.top(), outer.height(), inner.height()));
    m_services.showModal(dialog);
}

void MainWindow::openHelp() {
    openOrReport(m_services, this, QString::fromStdString(applicationHelpPage()));
}

} // namespace tintlace
