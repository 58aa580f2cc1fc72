// MainWindow: the picture of the graphic tab, written to a file or put on the clipboard.
#include "design/PictureFiles.h"
#include "gui/MainWindow.h"
#include "gui/Services.h"
#include "image/ExportName.h"
#include "image/TextImage.h"
#include "platform/ByteSink.h"
#include "render/PictureRender.h"
#include "render/QtText.h"

#include <QByteArray>
#include <QFileInfo>

#include <cstdint>
#include <vector>

namespace tintlace {

namespace {

// The folder of a path, ending in "/".
std::string folderOf(const std::string& path) {
    // The cut falls just after the last slash, so "a/b/c.png" gives "a/b/"; a path with no slash
    // gives an empty string.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

// textBox() draws the preview first if it is stale, so the box fits the current state; clipping
// keeps it within the preview image's size.
Rect MainWindow::pictureBox() const {
    return clipToImage(textBox(), PreviewImageWidth, PreviewImageHeight);
}

// The design is the output design with the chosen format put in. SVG, moving PNG and still images
// each take their own route. When nothing can be drawn, the user is told and false is returned, so
// callers skip their beep and status.
bool MainWindow::writePictureFile(const std::string& path, PictureFormat format) {
    Design design = outputDesign(m_state);
    design.picture.format = format;
    if (format == PictureFormat::Svg) {
        const std::optional<std::string> svg = renderSvgPicture(design);
        if (!svg) {
            m_services.showInformation(this, qtText(userText(NoPictureMessage)));
            return false;
        }
        writeSvgPicture(*svg, path);
        return true;
    }
    // A moving PNG is written frame by frame without a still render; a zero picture width stands
    // for nothing to draw.
    if (format == PictureFormat::Png && design.animation.on) {
        if (pictureWidth(design) == 0) {
            m_services.showInformation(this, qtText(userText(NoPictureMessage)));
            return false;
        }
        writeAnimatedPng(design, path);
        return true;
    }
    std::optional<Picture> picture = renderPicture(design);
    if (!picture) {
        m_services.showInformation(this, qtText(userText(NoPictureMessage)));
        return false;
    }
    writePicture(*picture, path, format, design.picture.pngEffort);
    return true;
}

// The file goes to the desktop under a name that no file there has yet. The status says so when
// that name differs from the one wanted.
void MainWindow::savePicture() {
    const Design& design = m_state.design;
    const PictureFormat format = design.picture.format;
    const std::string folder = m_services.desktopFolder();
    const std::string baseName = exportBaseName(design.text);
    const char* extension = pictureExtension(format);
    // freeFileName asks this check for each name it tries, each time against the desktop folder.
    const std::string fileName = freeFileName(baseName, extension, [&](const std::string& name) {
        return QFileInfo::exists(qtText(folder + name));
    });
    if (!writePictureFile(folder + fileName, format))
        return;
    m_services.beep();
    // The name the design would give with no clash, for example "text.png"; a different fileName
    // means that one was taken.
    const std::string wanted = baseName + "." + extension;
    showStatus((fileName == wanted
                    ? tr("%1 を %2 に保存しました").arg(qtText(fileName), qtText(folder))
                    : tr("%1 があるため %2 として %3 に保存しました")
                          .arg(qtText(wanted), qtText(fileName), qtText(folder))) +
               stillPictureNote(format));
}

void MainWindow::savePictureAs() {
    // The folder last saved to, while it is there; the desktop before the first save.
    const Design& design = m_state.design;
    // Copied out of the state, because dispatch below replaces m_state.
    const std::string last = m_state.pictureFolder;
    const std::string folder =
        !last.empty() && QFileInfo(qtText(last)).isDir() ? last : m_services.desktopFolder();
    const std::string proposed =
        folder + exportBaseName(design.text) + "." + pictureExtension(design.picture.format);
    const std::optional<PictureFileChoice> chosen =
        m_services.choosePictureFile(this, proposed, design.picture.format);
    // A cancelled dialog or an empty path writes nothing and keeps the last folder.
    if (!chosen || chosen->path.empty())
        return;
    // The path's extension decides the format when it names one; otherwise the format of the
    // dialog's filter is used, and the matching extension is added to the path.
    const PictureFormat format = pictureFormatOfPath(chosen->path, chosen->format);
    const std::string path = withPictureExtension(chosen->path, format);
    if (!writePictureFile(path, format))
        return;
    // The folder is recorded only after a successful write, so a failed save does not move the
    // next dialog's starting folder.
    dispatch(action::PictureSaved{folderOf(path)});
    m_services.beep();
    showStatus(tr("%1 に保存しました").arg(qtText(path)) + stillPictureNote(format));
}

void MainWindow::copyPicture() {
    const Design design = outputDesign(m_state);
    // A moving PNG is put on the clipboard twice over: as a still image of the first render, and
    // as the animated PNG's bytes.
    if (design.picture.format == PictureFormat::Png && design.animation.on) {
        const std::optional<Picture> still = renderPicture(design);
        if (!still) {
            m_services.showInformation(this, qtText(userText(NoPictureMessage)));
            return;
        }
        MemorySink png;
        encodeAnimatedPng(design, png);
        const std::vector<std::uint8_t>& bytes = png.bytes();
        m_services.setClipboardAnimatedPng(toQImage(*still),
                                           QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<qsizetype>(bytes.size())));
        m_services.beep();
        showStatus(tr("動く画像（%1×%2、%3コマ）をクリップボードにコピーしました")
                       .arg(still->rgb.width())
                       .arg(still->rgb.height())
                       .arg(design.animation.frames));
        return;
    }
    std::optional<Picture> picture = renderPicture(design);
    if (!picture) {
        m_services.showInformation(this, qtText(userText(NoPictureMessage)));
        return;
    }
    m_services.setClipboardImage(toQImage(*picture));
    m_services.beep();
    showStatus(tr("画像（%1×%2）をクリップボードにコピーしました")
                   .arg(picture->rgb.width())
                   .arg(picture->rgb.height()) +
               stillPictureNote(design.picture.format));
}

// The note is empty unless the animation is on and the format is not PNG; for BMP it names "BMP".
QString MainWindow::stillPictureNote(PictureFormat format) const {
    if (!m_state.design.animation.on || format == PictureFormat::Png)
        return {};
    return tr("（%1は動かないため静止画です）")
        .arg(QString::fromLatin1(pictureExtension(format)).toUpper());
}

// Bmp leaves the switch, so it gets the bitmap hint below, after the switch.
QString MainWindow::quickSaveHint() const {
    switch (m_state.design.picture.format) {
    case PictureFormat::Png:
        return tr("PNG形式のファイルをデスクトップに書き出します（Ctrl+S）");
    case PictureFormat::Svg:
        return tr("SVG形式のファイルをデスクトップに書き出します（Ctrl+S）");
    case PictureFormat::Bmp:
        break;
    }
    return tr("ビットマップ形式のファイルをデスクトップに書き出します（Ctrl+S）");
}

} // namespace tintlace
