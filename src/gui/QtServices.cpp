/*
 * Implements Services for the real desktop by passing each request to Qt's modal dialogs, message
 * boxes, clipboard and desktop services. Dialog methods return nullopt when cancelled. The three
 * clipboard writers throw clipboardError when the application has no clipboard. openWithDesktop
 * uses isLocalPath to build a file URL or parse a URL. choosePictureFile uses one format-to-filter
 * table in both directions, to preselect a filter and to read back the one chosen.
 */
#include "gui/QtServices.h"

#include "platform/UserError.h"
#include "render/QtColor.h"
#include "render/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

namespace tintlace {

std::optional<Color> QtServices::chooseColor(QWidget* parent, Color initial) {
    const QColor chosen = QColorDialog::getColor(toQColor(initial), parent);
    // QColorDialog returns an invalid colour when cancelled, so validity alone decides between
    // nullopt and a colour.
    if (!chosen.isValid())
        return std::nullopt;
    return fromQRgb(chosen.rgb());
}

int QtServices::showModal(QDialog& dialog) {
    return dialog.exec();
}

bool QtServices::askYesNo(QWidget* parent, const QString& caption, const QString& text) {
    // No is the default button, and only an exact Yes gives true, so closing the box any other way
    // counts as No.
    return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void QtServices::showError(QWidget* parent, const QString& message) {
    // The application name serves as the box's caption, here and in showInformation.
    QMessageBox::critical(parent, QApplication::applicationName(), message);
}

void QtServices::showInformation(QWidget* parent, const QString& message) {
    QMessageBox::information(parent, QApplication::applicationName(), message);
}

void QtServices::beep() {
    QApplication::beep();
}

void QtServices::setClipboardText(const std::string& utf8Text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Checked before writing, so callers get a UserError rather than a null dereference.
    if (!clipboard)
        throw clipboardError();
    clipboard->setText(qtText(utf8Text));
}

void QtServices::setClipboardImage(const QImage& image) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw clipboardError();
    clipboard->setImage(image);
}

void QtServices::setClipboardAnimatedPng(const QImage& still, const QByteArray& png) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw clipboardError();
    auto* data = new QMimeData; // the clipboard takes it
    data->setImageData(still);
    // image/png holds the animation's bytes; the other image types are made from `still`.
    data->setData(QStringLiteral("image/png"), png);
    clipboard->setMimeData(data);
}

bool QtServices::openWithDesktop(const QString& urlOrPath) {
    // A path with no scheme or a one-letter drive is a file URL, so "C:/a.png" is not read as a
    // URL with scheme "c".
    const QUrl url = isLocalPath(urlOrPath) ? QUrl::fromLocalFile(urlOrPath) : QUrl(urlOrPath);
    // False when no launcher (xdg-open, the desktop portal) takes the URL.
    return QDesktopServices::openUrl(url);
}

std::optional<PictureFileChoice> QtServices::choosePictureFile(QWidget* parent,
                                                               const std::string& proposedPath,
                                                               PictureFormat current) {
    // The order of this table is the order of the dialog's filters.
    const std::pair<PictureFormat, QString> types[] = {
        {PictureFormat::Png, QStringLiteral("PNG (*.png)")},
        {PictureFormat::Bmp, QStringLiteral("BMP (*.bmp)")},
        {PictureFormat::Svg, QStringLiteral("SVG (*.svg)")}};
    QStringList filters;
    QString selected;
    for (const auto& [format, filter] : types) {
        filters << filter;
        if (format == current)
            selected = filter;
    }
    // Qt writes the filter the user ended on back into `selected`.
    const QString path = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("tintlace::Services", "名前を付けて保存"),
        QString::fromStdString(proposedPath), filters.join(";;"), &selected);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return std::nullopt;
    // `current` stays the format if the returned filter matches no entry.
    PictureFileChoice choice{path.toStdString(), current};
    for (const auto& [format, filter] : types)
        if (filter == selected)
            choice.format = format;
    return choice;
}

std::string QtServices::desktopFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // writableLocation may return an empty string; the home folder's Desktop then stands in.
    if (folder.isEmpty())
        folder = QDir::homePath() + "/Desktop";
    // mkpath creates the folder and any missing parents; an existing folder is left as it is.
    QDir().mkpath(folder);
    // The trailing slash lets callers append a file name directly.
    return QDir(folder).absolutePath().toStdString() + "/";
}

} // namespace tintlace
