#pragma once
// What a run needs of Qt's drawing: the installed font list and pictures. Both need a GUI
// application and the font configuration, which take a run longer than all of its markup; a
// run that asks for neither (markup, --help) starts neither.
//
//   runBatch -> DrawingOnDemand -> (first picture or font name) -> DrawingStarter -> Drawing
#include "cli/OptionTable.h"
#include "design/Design.h"
#include "platform/ByteSink.h"

#include <memory>
#include <string>
#include <vector>

namespace tintlace {

class Drawing {
public:
    virtual ~Drawing() = default;
    // The entries of the installed font list, in list order.
    virtual const std::vector<std::string>& fontList() const = 0;
    // The file of the design's picture in `format` (PNG, BMP or SVG), written to `sink`.
    // Throws UserError (NoPictureMessage) when the text draws nothing.
    virtual void encodePicture(const Design& design, PictureFormat format, ByteSink& sink) = 0;
    // The same file written to `utf8Path` through a temporary file renamed over the old one.
    virtual void writePicture(const Design& design, PictureFormat format,
                              const std::string& utf8Path) = 0;
};

// Deletes a drawing with the function of the module that made it: its code, its heap.
struct DrawingDeleter {
    void (*destroy)(Drawing* drawing) = nullptr;
    void operator()(Drawing* drawing) const { destroy(drawing); }
};
using DrawingPtr = std::unique_ptr<Drawing, DrawingDeleter>;

// Makes the GUI application of a run on Qt's offscreen platform (no widget is ever made),
// installs the font substitutions and reads the font list. Called at most once; the drawing
// owns the application.
using DrawingStarter = DrawingPtr (*)(int& argc, char** argv);

// The drawing of a run, started the first time the run needs it.
class DrawingOnDemand {
public:
    // `argc` must live as long as this object: the application keeps it.
    DrawingOnDemand(int& argc, char** argv, DrawingStarter start);
    ~DrawingOnDemand();

    Drawing& get();
    // Looks a bare name up in the installed font list (indexOfBareName), starting the drawing
    // on the first name asked for. Valid while this object lives.
    FontEntryFinder fontFinder();

private:
    int& m_argc;
    char** m_argv;
    DrawingStarter m_start;
    DrawingPtr m_drawing;
};

} // namespace tintlace
