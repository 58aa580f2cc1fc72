// MainWindow: the picture of the graphic tab, written to the desktop or put on the clipboard.
#include "app/MainWindow.h"
#include "app/PictureRender.h"
#include "app/Services.h"
#include "image/ExportName.h"

namespace tintlace {

Rect MainWindow::pictureBox() const { return pictureBoxOf(m_textBox, m_canvas.image()); }

void MainWindow::savePicture() {
    readControls();
    std::optional<Bitmap> picture = cutPicture(m_canvas.image(), m_textBox);
    if (!picture) {
        m_services.showInformation(this, NoPictureMessage);
        return;
    }
    const PictureFormat format = m_design.picture.format;
    const std::string baseName = exportBaseName(m_design.text);
    writePicture(*picture,
                 m_services.desktopFolder() + baseName +
                     (format == PictureFormat::Png ? ".png" : ".bmp"),
                 format);
    m_services.beep();
}

void MainWindow::copyPicture() {
    std::optional<Bitmap> picture = cutPicture(m_canvas.image(), m_textBox);
    if (!picture) {
        m_services.showInformation(this, NoPictureMessage);
        return;
    }
    m_services.setClipboardImage(toQImage(*picture));
    m_services.beep();
}

} // namespace tintlace
