// MainWindow: the status line, which says what a copy or a save did.
#include "gui/ElidedLabel.h"
#include "gui/MainWindow.h"

#include <QTimer>

namespace tintlace {

void MainWindow::showStatus(const QString& message) {
    m_statusLine->setText(message);
    m_statusTimer->start(5000);
}

} // namespace tintlace
