// MainWindow: the markup put on the clipboard.
#include "gui/ElidedLabel.h"
#include "gui/MainWindow.h"
#include "gui/Services.h"
#include "render/QtText.h"

#include <QLabel>
#include <QTimer>

namespace tintlace {

void MainWindow::copyMarkup(MarkupFormat format) {
    const std::string markup = buildMarkup(format, m_design);
    m_services.setClipboardText(markup);
    m_services.beep();
    const MarkupFormatInfo& info = markupFormatInfo(format);
    showStatus(
        tr("%1をコピーしました（%2バイト）").arg(qtText(userText(info.name))).arg(markup.size()));
}

void MainWindow::copyListedFormat() {
    copyMarkup(m_view.listedFormat);
}

void MainWindow::showStatus(const QString& message) {
    m_statusLine->setText(message);
    m_statusTimer->start(5000);
}

} // namespace tintlace
