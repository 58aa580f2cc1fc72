#pragma once
// Batch mode: the window's own logic without a window. Markup is made without any Qt
// application; pictures and font names start Qt's drawing (cli/Drawing.h) when first needed.
#include "cli/BatchOptions.h"
#include "cli/Drawing.h"
#include "engine/CharTable.h"

#include <optional>
#include <string>
#include <vector>

namespace tintlace {

bool isBatchInvocation(int argc, char** argv);
// Returns the exit status (cli/ExitStatus.h): 0 on success, 1 for a failure of the system (a
// full disk, no permission, standard output lost), 2 for bad input. `startDrawing` is called
// when the run needs pictures or fonts.
int runBatch(int& argc, char** argv, DrawingStarter startDrawing);

// The steps of one request, shared by a run of its own and the lines of a batch file.

// The window's state at a very first start.
Design firstStartDesign();
// `start` with a colour scheme loaded: a NAME from the scheme folder, or a PATH when the
// argument holds "/". Throws cannotOpenFileError with the reason when there is no such scheme
// file or it cannot be read.
Design withScheme(Design start, const std::string& scheme, const FontEntryFinder& findFontEntry);
// `start` with the request's settings (its scheme is not loaded here). Throws BatchUsageError.
Design withRequest(Design start, const BatchRequest& request, const FontEntryFinder& findFontEntry);

// The markup of the request's format as it is printed, in the request's encoding, made in
// `table`: the animation's (buildMovingMarkup) when it is on and the format animates. Throws
// BatchUsageError for code page 932 and a text beyond it or the animated web document.
std::string markupBytes(const BatchRequest& request, const Design& design, CharTable& table);

// The descriptor that a file name of a request stands for: standard output for "-", the one a
// name such as /dev/stdout or /proc/self/fd/N names (namedDescriptor); nullopt for a file. Such
// an output is written through at once, never staged and put in place.
std::optional<int> streamOf(const std::string& path);

// A PNG records the time of writing, which SOURCE_DATE_EPOCH sets: for a PNG request, throws
// BatchUsageError when the variable holds something other than a number of seconds, which
// would otherwise leave the clock's time in a picture meant to be reproducible.
void checkPictureTime(const BatchRequest& request);

// Markup as it is printed: ending with a line break ("\n" added where the markup does not
// already end with one), so that the next line of a batch, a second run appending to the same
// file or the shell's prompt starts on a line of its own. The clipboard and the files that
// "out" names keep the markup as it is.
std::string printedMarkup(std::string markup);

} // namespace tintlace
