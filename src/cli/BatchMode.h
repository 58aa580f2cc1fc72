#pragma once
// Batch mode: the window's own logic without a window. Markup is made without any Qt
// application; pictures and font names start Qt's drawing (cli/Drawing.h) when first needed.
#include "cli/BatchOptions.h"
#include "cli/Drawing.h"
#include "engine/CharTable.h"

#include <string>
#include <vector>

namespace tintlace {

bool isBatchInvocation(int argc, char** argv);
// Returns the exit status: 0 on success, 1 when standard output cannot be written, 2 on bad
// input or a failed output. `startDrawing` is called when the run needs pictures or fonts.
int runBatch(int& argc, char** argv, DrawingStarter startDrawing);

// The steps of one request, shared by a run of its own and the lines of a batch file.

// The window's state at a very first start.
Design firstStartDesign();
// `start` with a colour scheme loaded: a NAME from the scheme folder, or a PATH when the
// argument holds "/". Throws BatchUsageError when there is no such scheme file.
Design withScheme(Design start, const std::string& scheme, const FontEntryFinder& findFontEntry);
// `start` with the request's settings (its scheme is not loaded here). Throws BatchUsageError.
Design withRequest(Design start, const BatchRequest& request, const FontEntryFinder& findFontEntry);

// The markup of the request's format as it is printed, in the request's encoding, made in
// `table`: the animation's (buildMovingMarkup) when it is on and the format animates. Throws
// BatchUsageError for code page 932 and a text beyond it or the animated web document.
std::string markupBytes(const BatchRequest& request, const Design& design, CharTable& table);

} // namespace tintlace
