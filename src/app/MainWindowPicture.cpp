// MainWindow: the picture of the graphic tab, written to the desktop or put on the clipboard.
#include "app/MainWindow.h"
#include "app/PictureRender.h"
#include "app/QtText.h"
#include "image/TextImage.h"
#include "app/Services.h"
#include "image/ExportName.h"

#include <QFileInfo>

namespace tintlace {

// The text box clipped against the preview's logical width and height.
Rect MainWindow::pictureBox() const {
    return clipToImage(m_textBox, PreviewImageWidth, PreviewImageHeight);
}

// At scale 1 the preview's pixels match the logical box; at scale 2 its image holds twice the
// pixels each way, so cutting m_textBox from it would take the wrong part.
std::optional<Bitmap> MainWindow::pictureAtOneX() const {
    if (m_canvas->scale() == 1)
        return cutPicture(m_canvas->image(), m_textBox);
    // The preview is drawn for a scaled screen: the picture is drawn again at its own pixels.
    QtCanvas canvas;
    // The box comes from this canvas rather than m_textBox, since the design is drawn again here
    // at scale 1.
    const Rect box = drawDesign(canvas, m_charTable, m_design);
    return cutPicture(canvas.image(), box);
}

void MainWindow::savePicture() {
    // The design is refreshed from the controls first, so the format and text used below are the
    // ones shown.
    readControls();
    std::optional<Bitmap> picture = pictureAtOneX();
    if (!picture) {
        m_services.showInformation(this, NoPictureMessage);
        return;
    }
    const PictureFormat format = m_design.picture.format;
    const std::string folder = m_services.desktopFolder();
    const std::string baseName = exportBaseName(m_design.text);
    const char* extension = format == PictureFormat::Png ? "png" : "bmp";
    // A name whose file already exists in the desktop folder is passed over.
    const std::string fileName = freeFileName(baseName, extension, [&](const std::string& name) {
        return QFileInfo::exists(qtText(folder + name));
    });
    writePicture(*picture, folder + fileName, format);
    m_services.beep();
    // Comparing with the first-choice name tells the status line whether another name had to be
    // taken.
    const std::string wanted = baseName + "." + extension;
    showStatus(fileName == wanted
                   ? QStringLiteral("%1 を %2 に保存しました").arg(qtText(fileName), qtText(folder))
                   : QStringLiteral("%1 があるため %2 として %3 に保存しました")
                         .arg(qtText(wanted), qtText(fileName), qtText(folder)));
}

void MainWindow::copyPicture() {
    std::optional<Bitmap> picture = pictureAtOneX();
    if (!picture) {
        m_services.showInformation(this, NoPictureMessage);
        return;
    }
    m_services.setClipboardImage(toQImage(*picture));
    m_services.beep();
    showStatus(QStringLiteral("画像（%1×%2）をクリップボードにコピーしました")
                   .arg(picture->width())
                   .arg(picture->height()));
}

} // namespace tintlace
