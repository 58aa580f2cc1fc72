/*
 * Stands in for the window's Services so tests run without a screen or user: each call is answered
 * from public fields set beforehand and recorded into public fields read afterwards. Colour
 * dialogs take replies from the front of colorReplies and answer Cancel once it is empty, while
 * the picture-file dialog gives the same reply on every call. When clipboardFails is set, every
 * clipboard write throws clipboardError() before anything is stored, so the earlier clipboard
 * record stays as it was. Modal dialogs are counted, handed to onModal if it is set, and then
 * reported Accepted whatever onModal did.
 */
#pragma once
// Services that answer the window without a screen: dialogs answer from queued replies,
// the clipboard and the sounds are recorded.
#include "gui/Services.h"
#include "platform/UserError.h"

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tintlace::testing {

class FakeServices : public Services {
public:
    std::optional<Color> chooseColor(QWidget*, Color initial) override {
        // The initial colour is recorded even when no reply is queued.
        colorDialogInitials.push_back(initial);
        if (colorReplies.empty())
            return std::nullopt;
        std::optional<Color> reply = colorReplies.front();
        colorReplies.pop_front();
        return reply;
    }
    int showModal(QDialog& dialog) override {
        ++modalCount;
        if (onModal)
            onModal(dialog);
        return QDialog::Accepted;
    }
    bool askYesNo(QWidget*, const QString& caption, const QString& text) override {
        // Caption and text are kept as one string joined by '|'.
        questions.push_back(caption + "|" + text);
        return yesAnswer;
    }
    void showError(QWidget*, const QString& message) override { errors.push_back(message); }
    void showInformation(QWidget*, const QString& message) override {
        informations.push_back(message);
    }
    void beep() override { ++beeps; }
    void setClipboardText(const std::string& cp932Text) override {
        if (clipboardFails)
            throw clipboardError();
        clipboardText = cp932Text;
    }
    void setClipboardImage(const QImage& image) override {
        if (clipboardFails)
            throw clipboardError();
        clipboardImage = image;
        // A still image drops any earlier animated PNG, so clipboardPng is set only when the last
        // image copied was animated.
        clipboardPng.reset();
    }
    void setClipboardAnimatedPng(const QImage& still, const QByteArray& png) override {
        if (clipboardFails)
            throw clipboardError();
        clipboardImage = still;
        clipboardPng = png;
    }
    bool openWithDesktop(const QString& urlOrPath) override {
        opened.push_back(urlOrPath);
        return openSucceeds;
    }
    std::optional<PictureFileChoice> choosePictureFile(QWidget*, const std::string& proposedPath,
                                                       PictureFormat current) override {
        pictureDialogs.push_back({proposedPath, current});
        // The proposed path and format are recorded before the fixed reply is given.
        return pictureFileReply;
    }
    std::string desktopFolder() override { return desktop; }

    // Replies and settings.
    std::deque<std::optional<Color>> colorReplies; // nullopt = Cancel
    // Called inside showModal, where a test can fill in or inspect the dialog before it counts as
    // accepted.
    std::function<void(QDialog&)> onModal;
    bool yesAnswer = true;
    bool clipboardFails = false;
    bool openSucceeds = true; // false: no program opens what openWithDesktop is given
    std::string desktop = "/tmp/";
    std::optional<PictureFileChoice> pictureFileReply; // nullopt = Cancel

    // Records.
    std::vector<Color> colorDialogInitials;
    int modalCount = 0;
    std::vector<QString> questions;
    std::vector<QString> errors;
    std::vector<QString> informations;
    int beeps = 0;
    std::optional<std::string> clipboardText;
    std::optional<QImage> clipboardImage;
    std::optional<QByteArray> clipboardPng; // the bytes of an animated PNG copied
    std::vector<QString> opened;
    std::vector<PictureFileChoice> pictureDialogs; // what each save dialog opened on
};

} // namespace tintlace::testing
