#pragma once
// What the window asks of the desktop: dialogs, sounds, the clipboard, the shell.
// The window is given one of these, so tests and batch runs answer without a screen.
#include "design/Design.h"
#include "platform/Color.h"

#include <QString>

#include <optional>
#include <string>

class QByteArray;
class QDialog;
class QImage;
class QWidget;

namespace tintlace {

// A file chosen in the save dialog, and the format of the file type chosen with it.
struct PictureFileChoice {
    std::string path; // UTF-8
    PictureFormat format;
};

class Services {
public:
    virtual ~Services() = default;

    // The colour dialog, opening on `initial`; nullopt when cancelled.
    virtual std::optional<Color> chooseColor(QWidget* parent, Color initial) = 0;
    // A modal dialog; returns its result code.
    virtual int showModal(QDialog& dialog) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& caption, const QString& text) = 0;
    virtual void showError(QWidget* parent, const QString& message) = 0;
    virtual void showInformation(QWidget* parent, const QString& message) = 0;
    // The system's information sound.
    virtual void beep() = 0;
    // Replaces the clipboard with text (UTF-8).
    // Throws UserError (clipboardError) when the clipboard cannot be written.
    virtual void setClipboardText(const std::string& utf8Text) = 0;
    virtual void setClipboardImage(const QImage& image) = 0;
    // Replaces the clipboard with an animated PNG: its bytes as image/png, for the programs
    // that take PNG files, and its default image `still`, for those that take images.
    virtual void setClipboardAnimatedPng(const QImage& still, const QByteArray& png) = 0;
    // Opens a local file or a URL with the desktop's default program; false when no program
    // could be started for it.
    virtual bool openWithDesktop(const QString& urlOrPath) = 0;
    // The platform's save dialog for a picture, opening on `proposedPath` (a folder and a file
    // name) with the file types PNG, BMP and SVG, `current` selected; nullopt when cancelled.
    virtual std::optional<PictureFileChoice>
    choosePictureFile(QWidget* parent, const std::string& proposedPath, PictureFormat current) = 0;
    // The desktop folder (UTF-8, ending in "/"), created when missing.
    virtual std::string desktopFolder() = 0;
};

// True for a plain file path, false for a URL with a scheme ("mailto:", "https:").
bool isLocalPath(const QString& urlOrPath);

// Opens a local file or a URL through services.openWithDesktop. When the local file does not
// exist, or no program can open it, an error box says so and names the file (or the URL).
void openOrReport(Services& services, QWidget* parent, const QString& urlOrPath);

} // namespace tintlace
