#pragma once
// Batch mode: the window's own logic on a hidden window (Qt's offscreen platform), with a
// clipboard that prints to standard output.
#include "cli/BatchOptions.h"
#include "platform/Bitmap.h"
#include "render/PictureRender.h"

#include <string>

namespace tintlace {

bool isBatchInvocation(int argc, char** argv);
// Returns the exit status: 0 on success, 1 when standard output cannot be written, 2 on bad
// input or a failed output.
int runBatch(int argc, char** argv);

// The steps of one request, shared by a run of its own and the lines of a batch file. They
// need the GUI application that runBatch makes.

// Installs the font substitutions and reads the font list, once per run; the finder looks
// names up in that list.
FontEntryFinder setUpFonts();

// The window's state at a very first start.
Design firstStartDesign();
// `start` with a colour scheme loaded: a NAME from the scheme folder, or a PATH when the
// argument holds "/". Throws BatchUsageError when there is no such scheme file.
Design withScheme(Design start, const std::string& scheme, const FontEntryFinder& findFontEntry);
// `start` with the request's settings (its scheme is not loaded here). Throws BatchUsageError.
Design withRequest(Design start, const BatchRequest& request, const FontEntryFinder& findFontEntry);

// The picture the design makes (at its scale, transparent or not); throws UserError when the
// text is empty.
Picture pictureOf(const Design& design);
// The SVG picture the design makes; throws UserError when the text is empty.
std::string svgOf(const Design& design);
// The file of the request's picture format, as bytes for standard output; throws UserError
// when the text is empty.
std::string pictureBytes(const BatchRequest& request, const Design& design);
// The markup of the request's format as it is printed, in the request's encoding. Throws
// BatchUsageError for code page 932 and a text beyond it.
std::string markupBytes(const BatchRequest& request, const Design& design);

} // namespace tintlace
