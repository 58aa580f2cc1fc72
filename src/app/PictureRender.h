#pragma once
// The preview image of a design and the picture cut out of it: shared by the window and
// batch mode, so that a picture made either way is the same.
#include "app/QtCanvas.h"
#include "design/Design.h"
#include "image/Rect.h"
#include "platform/Bitmap.h"
#include "platform/ByteSink.h"

#include <QImage>

#include <optional>
#include <string>

namespace tintlace {

// The message of an export without a picture.
extern const char* const NoPictureMessage;

// Fills the canvas with the background and draws the table as the design says; returns the
// box that holds the text.
Rect drawDesign(QtCanvas& canvas, const CharTable& table, const Design& design);

// The part of `textBox` inside the image; empty when the text box is.
Rect pictureBoxOf(const Rect& textBox, const QImage& image);

// The pixels of the picture box as a 24-bit bitmap; nullopt when the box is empty.
std::optional<Bitmap> cutPicture(const QImage& image, const Rect& textBox);

// Writes the bitmap to `utf8Path` as PNG (Adam7, no filter, a comment naming the program) or
// 24-bit BMP, through a temporary file renamed over the old one. The PNG encoder borrows the
// bitmap while it writes.
void writePicture(Bitmap& bitmap, const std::string& utf8Path, PictureFormat format);
// The bytes of the same file, written to `sink`.
void encodePicture(Bitmap& bitmap, PictureFormat format, ByteSink& sink);

// The bitmap as a QImage, for the clipboard.
QImage toQImage(const Bitmap& bitmap);

} // namespace tintlace
