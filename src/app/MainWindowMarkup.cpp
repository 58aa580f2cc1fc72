// MainWindow: the markup put on the clipboard.
#include "app/MainWindow.h"
#include "app/Services.h"

namespace tintlace {

void MainWindow::copyMarkup(MarkupFormat format) {
    readControls();
    m_services.setClipboardText(buildMarkup(format, m_charTable, m_design));
    m_services.beep();
}

} // namespace tintlace
