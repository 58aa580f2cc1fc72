// MainWindow: the picture of the graphic tab, written to the desktop or put on the clipboard.
#include "gui/MainWindow.h"
#include "gui/Services.h"
#include "image/ExportName.h"
#include "image/TextImage.h"
#include "render/PictureRender.h"
#include "render/QtText.h"

#include <QFileInfo>

namespace tintlace {

Rect MainWindow::pictureBox() const {
    return clipToImage(textBox(), PreviewImageWidth, PreviewImageHeight);
}

void MainWindow::savePicture() {
    const PictureFormat format = m_design.picture.format;
    std::optional<Picture> picture;
    std::optional<std::string> svg;
    if (format == PictureFormat::Svg)
        svg = renderSvgPicture(m_design);
    else
        picture = renderPicture(m_design);
    if (!picture && !svg) {
        m_services.showInformation(this, qtText(userText(NoPictureMessage)));
        return;
    }
    const std::string folder = m_services.desktopFolder();
    const std::string baseName = exportBaseName(m_design.text);
    const char* extension = format == PictureFormat::Png   ? "png"
                            : format == PictureFormat::Bmp ? "bmp"
                                                           : "svg";
    const std::string fileName = freeFileName(baseName, extension, [&](const std::string& name) {
        return QFileInfo::exists(qtText(folder + name));
    });
    if (svg)
        writeSvgPicture(*svg, folder + fileName);
    else
        writePicture(*picture, folder + fileName, format);
    m_services.beep();
    const std::string wanted = baseName + "." + extension;
    showStatus(fileName == wanted
                   ? tr("%1 を %2 に保存しました").arg(qtText(fileName), qtText(folder))
                   : tr("%1 があるため %2 として %3 に保存しました")
                         .arg(qtText(wanted), qtText(fileName), qtText(folder)));
}

void MainWindow::copyPicture() {
    std::optional<Picture> picture = renderPicture(m_design);
    if (!picture) {
        m_services.showInformation(this, qtText(userText(NoPictureMessage)));
        return;
    }
    m_services.setClipboardImage(toQImage(*picture));
    m_services.beep();
    showStatus(tr("画像（%1×%2）をクリップボードにコピーしました")
                   .arg(picture->rgb.width())
                   .arg(picture->rgb.height()));
}

} // namespace tintlace
