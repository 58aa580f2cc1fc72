#pragma once
// The preview image of a design and the pictures made from it: shared by the window and batch
// mode, so that a picture made either way is the same.
#include "design/Design.h"
#include "image/ExportName.h"
#include "image/Rect.h"
#include "platform/Bitmap.h"
#include "platform/ByteSink.h"
#include "platform/UserText.h"
#include "render/QtCanvas.h"

#include <QImage>

#include <optional>
#include <string>
#include <vector>

namespace tintlace {

// Fills the canvas with the background and draws the table (filled from the design) as the
// design says, as the tab `shown` shows it; returns the box that holds the text. The window's
// preview.
Rect drawDesign(QtCanvas& canvas, const CharTable& table, const Design& design, OutputTab shown);

// The part of `textBox` inside the image; empty when the text box is.
Rect pictureBoxOf(const Rect& textBox, const QImage& image);

// The pixels of the picture box of a 1x image as a 24-bit bitmap; nullopt when the box is empty.
std::optional<Bitmap> cutPicture(const QImage& image, const Rect& textBox);

// A picture ready to be written: its colours and, when transparent, its transparency
// (8 bits a pixel, 0 opaque, as the PNG encoder takes it).
struct Picture {
    Bitmap rgb{0, 0, PixelFormat::pf24bit};
    std::optional<Bitmap> transparency;
};

// The picture of the whole text as the design's picture options say: at its scale, on its
// background or transparent, as wide as the text needs. Where the preview shows the text, the
// 1x picture has the preview's pixels. nullopt for an empty text.
std::optional<Picture> renderPicture(const Design& design);

// The picture of frame `frame` of the design's animation (frameCharTableOf); frame 0 is the
// still picture.
std::optional<Picture> renderFramePicture(const Design& design, int frame);

// The frames of the design's animation drawn on one canvas kept from frame to frame: the
// table's characters and sizes, the picture's width and the fonts with their measured
// characters are found once, and each frame only draws the text again in its colours. Every
// frame has the pixels renderFramePicture gives it.
class AnimationPictures {
public:
    explicit AnimationPictures(const Design& design);
    ~AnimationPictures();
    AnimationPictures(const AnimationPictures&) = delete;
    AnimationPictures& operator=(const AnimationPictures&) = delete;

    // Frame k (0..animation.frames - 1), valid until the next call (its memory serves every
    // frame); nullptr for an empty text.
    const Picture* frame(int k);

private:
    Design m_design;
    CharTable m_still;
    int m_width;
    QtCanvas m_canvas;
    Picture m_picture;
    bool m_drawn = false;
};

// The width of the 1x picture of the whole text (renderPicture's at scale 1); 0 for an empty
// text. Measured without drawing the picture.
int pictureWidth(const Design& design);

// The picture as SVG text (see buildSvgPicture); nullopt for an empty text.
std::optional<std::string> renderSvgPicture(const Design& design);

// Writes the picture to `utf8Path` as PNG (Adam7, no filter, a comment naming the program; with
// its transparency as alpha) or 24-bit BMP, through a temporary file renamed over the old one.
// The PNG encoder borrows the bitmaps while it writes; `effort` sets how hard it compresses.
void writePicture(Picture& picture, const std::string& utf8Path, PictureFormat format,
                  PngEffortKind effort = PngEffortKind::Normal);
// The bytes of the same file, written to `sink`.
void encodePicture(Picture& picture, PictureFormat format, ByteSink& sink,
                   PngEffortKind effort = PngEffortKind::Normal);
// The design's animation as one animated PNG (frame 0, the still picture, is the default image;
// each frame shows design.animation.frameMs milliseconds; the loop plays forever), to a file as
// writePicture does or to `sink`. The frames are drawn one at a time as they are written, so
// that only the still and one further frame are held at once. Throws UserError
// (NoPictureMessage) for an empty text.
void writeAnimatedPng(const Design& design, const std::string& utf8Path);
void encodeAnimatedPng(const Design& design, ByteSink& sink);
// Writes the SVG picture of the design (PictureFormat::Svg).
void writeSvgPicture(const std::string& svg, const std::string& utf8Path);

// The picture as a QImage, for the clipboard (with alpha when transparent).
QImage toQImage(const Picture& picture);

} // namespace tintlace
