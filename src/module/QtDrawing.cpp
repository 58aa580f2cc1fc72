#include "module/QtDrawing.h"

#include "platform/UserError.h"
#include "render/FontList.h"
#include "render/FontSetup.h"
#include "render/PictureRender.h"

#include <QGuiApplication>

#include <exception>
#include <optional>
#include <thread>

namespace tintlace {

namespace {

// Runs `draw` on a thread of its own and waits for it. Qt keeps the faces it has loaded in a
// cache of each thread, and a face loaded as the fallback of one font keeps what a later font
// that falls back on it sets in it (the half-width voiced mark of an emoji drawn differently
// after a blank drawn in another face). On a fresh thread a picture starts from no loaded
// face, so that it is the same whatever the lines before it drew.
template <typename Draw> void drawOnFreshThread(const Draw& draw) {
    std::exception_ptr error;
    std::thread([&draw, &error] {
        try {
            draw();
        } catch (...) {
            error = std::current_exception();
        }
    }).join();
    if (error)
        std::rethrow_exception(error);
}

class QtDrawing : public Drawing {
public:
    QtDrawing(int& argc, char** argv) : m_app(argc, argv) {
        m_app.setApplicationName("TINTLACE");
        installFontSubstitutions();
        m_fontList = installedFontList();
    }

    const std::vector<std::string>& fontList() const override { return m_fontList; }

    void encodePicture(const Design& design, PictureFormat format, ByteSink& sink) override {
        drawOnFreshThread([&] { encodeHere(design, format, sink); });
    }

    void writePicture(const Design& design, PictureFormat format,
                      const std::string& utf8Path) override {
        drawOnFreshThread([&] { writeHere(design, format, utf8Path); });
    }

private:
    void encodeHere(const Design& design, PictureFormat format, ByteSink& sink) {
        if (format == PictureFormat::Svg) {
            const std::string svg = svgOf(design);
            sink.write(svg.data(), svg.size());
            return;
        }
        if (isAnimatedPng(design, format)) {
            encodeAnimatedPng(design, sink);
            return;
        }
        Picture picture = pictureOf(design);
        tintlace::encodePicture(picture, format, sink, design.picture.pngEffort);
    }

    void writeHere(const Design& design, PictureFormat format, const std::string& utf8Path) {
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

    // A design whose animation is on makes an animated PNG; the other formats cannot move.
    static bool isAnimatedPng(const Design& design, PictureFormat format) {
        return format == PictureFormat::Png && design.animation.on;
    }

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

DrawingPtr startQtDrawing(int& argc, char** argv) {
    // Fonts and painting need a GUI application; no widget is ever made, so no display either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return DrawingPtr(new QtDrawing(argc, argv), DrawingDeleter{[](Drawing* d) { delete d; }});
}

} // namespace tintlace
