/*
 * Declares QtServices, whose methods in QtServices.cpp answer each Services request with Qt's
 * dialogs, clipboard and desktop services. Every member overrides a pure virtual of Services, so
 * the window uses this class or any other Services the same way.
 */
#pragma once
#include "gui/Services.h"

namespace tintlace {

// The real desktop: Qt's dialogs, clipboard, beep and desktop services.
class QtServices : public Services {
public:
    std::optional<Color> chooseColor(QWidget* parent, Color initial) override;
    int showModal(QDialog& dialog) override;
    bool askYesNo(QWidget* parent, const QString& caption, const QString& text) override;
    void showError(QWidget* parent, const QString& message) override;
    void showInformation(QWidget* parent, const QString& message) override;
    void beep() override;
    void setClipboardText(const std::string& utf8Text) override;
    void setClipboardImage(const QImage& image) override;
    void setClipboardAnimatedPng(const QImage& still, const QByteArray& png) override;
    bool openWithDesktop(const QString& urlOrPath) override;
    // The returned format follows the file-type filter selected in the dialog, not the extension
    // typed in the name.
    std::optional<PictureFileChoice> choosePictureFile(QWidget* parent,
                                                       const std::string& proposedPath,
                                                       PictureFormat current) override;
    std::string desktopFolder() override;
};

} // namespace tintlace
