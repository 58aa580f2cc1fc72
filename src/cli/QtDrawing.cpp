/*
 * Puts the drawing of pictures on Qt. A QGuiApplication is started once, font substitutions are
 * installed and the installed fonts are listed, all before any picture is drawn. encodePicture
 * sends the bytes to a sink and writePicture writes them to a file. Both choose the same way
 * between an SVG, an animated PNG and a still picture, and both throw UserError when the design
 * gives no picture. startQtDrawing picks the offscreen platform before the application exists,
 * because Qt reads that setting when the application is built.
 */
#include "cli/QtDrawing.h"

#include "platform/UserError.h"
#include "render/FontList.h"
#include "render/FontSetup.h"
#include "render/PictureRender.h"

#include <QGuiApplication>

#include <optional>

namespace tintlace {

namespace {

class QtDrawing : public Drawing {
public:
    // argc is taken by reference because QGuiApplication keeps a reference to it, so argc and argv
    // must outlive this object. The font steps run in the body, after the application exists.
    QtDrawing(int& argc, char** argv) : m_app(argc, argv) {
        m_app.setApplicationName("TINTLACE");
        installFontSubstitutions();
        m_fontList = installedFontList();
    }

    // The list is read once when the object is made, so fonts installed later do not appear in it.
    const std::vector<std::string>& fontList() const override { return m_fontList; }

    void encodePicture(const Design& design, PictureFormat format, ByteSink& sink) override {
        if (format == PictureFormat::Svg) {
            const std::string svg = svgOf(design);
            sink.write(svg.data(), svg.size());
            return;
        }
        // This test comes after the SVG test, so an SVG of an animated design is still drawn
        // still.
        if (isAnimatedPng(design, format)) {
            encodeAnimatedPng(design, sink);
            return;
        }
        Picture picture = pictureOf(design);
        tintlace::encodePicture(picture, format, sink, design.picture.pngEffort);
    }

    void writePicture(const Design& design, PictureFormat format,
                      const std::string& utf8Path) override {
        if (format == PictureFormat::Svg) {
            writeSvgPicture(svgOf(design), utf8Path);
            return;
        }
        if (isAnimatedPng(design, format)) {
            writeAnimatedPng(design, utf8Path);
            return;
        }
        Picture picture = pictureOf(design);
        tintlace::writePicture(picture, utf8Path, format, design.picture.pngEffort);
    }

private:
    // A design whose animation is on makes an animated PNG; the other formats cannot move.
    static bool isAnimatedPng(const Design& design, PictureFormat format) {
        return format == PictureFormat::Png && design.animation.on;
    }

    // renderPicture gives nullopt when nothing can be drawn; that becomes a UserError the user can
    // read, never an empty picture.
    static Picture pictureOf(const Design& design) {
        std::optional<Picture> picture = renderPicture(design);
        if (!picture)
            throw UserError(userText(NoPictureMessage));
        return std::move(*picture);
    }

    static std::string svgOf(const Design& design) {
        std::optional<std::string> svg = renderSvgPicture(design);
        if (!svg)
            throw UserError(userText(NoPictureMessage));
        return std::move(*svg);
    }

    QGuiApplication m_app;
    std::vector<std::string> m_fontList;
};

} // namespace

Drawing* startQtDrawing(int& argc, char** argv) {
    // Fonts and painting need a GUI application; no widget is ever made, so no display either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The object comes from new, and nothing in this code deletes it.
    return new QtDrawing(argc, argv);
}

} // namespace tintlace
