// MainWindow: the markup put on the clipboard.
#include "design/MarkupFormats.h"
#include "gui/ElidedLabel.h"
#include "gui/MainWindow.h"
#include "gui/Services.h"
#include "render/QtText.h"

#include <QLabel>
#include <QTimer>

namespace tintlace {

void MainWindow::copyMarkup(MarkupFormat format) {
    // While the animation plays, a format that can move is copied moving, as the command line
    // makes it for a design whose animation is on; the others are copied still.
    const bool moving = movesIn(format, m_design);
    CharTable table;
    const std::string markup = markupOf(format, m_design, table);
    m_services.setClipboardText(markup);
    m_services.beep();
    const QString name = qtText(userText(markupFormatInfo(format).name));
    if (moving)
        showStatus(tr("%1を動きの%2コマでコピーしました（%3バイト）")
                       .arg(name)
                       .arg(m_design.animation.frames)
                       .arg(markup.size()));
    else
        showStatus(tr("%1をコピーしました（%2バイト）").arg(name).arg(markup.size()));
}

void MainWindow::copyListedFormat() {
    copyMarkup(m_view.listedFormat);
}

void MainWindow::showStatus(const QString& message) {
    m_statusLine->setText(message);
    m_statusTimer->start(5000);
}

} // namespace tintlace
