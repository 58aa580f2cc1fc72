#pragma once
// Running a batch file: every line checked, then each line's output made and written in turn.
#include "cli/BatchOptions.h"
#include "cli/Drawing.h"

namespace tintlace {

// Runs the batch file of a Lines request; the request's scheme is where every line without a
// scheme of its own starts. First every line is checked (parsed, its design made, its fonts
// and scheme found, no file written by two lines, a picture's text not empty, code page 932
// able to hold its markup); a bad line prints "tintlace: line N: ..." on standard error and
// the run stops there with nothing written. Then the lines are made one at a time, in constant
// memory: markup and pictures for standard output are printed as each line is made, files are
// written under temporary names and renamed into place together once every line is made. A
// line that fails while it is made (a text that draws no picture, a file that cannot be
// written) stops the run too: what standard output received stays, no file is replaced.
// Returns the exit status (0, or exitStatusOf the error of a line that fails); a batch file that
// cannot be read, or files that cannot be put in place in the end (every target is then as it was),
// throw; so does standard output that cannot be written (StandardOutputError).
int runBatchFile(const BatchRequest& batch, DrawingOnDemand& drawing);

} // namespace tintlace
