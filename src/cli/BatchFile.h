#pragma once
// Running a batch file: every line checked, then every output made, then written.
#include "cli/BatchOptions.h"

namespace tintlace {

// Runs the batch file of a Lines request; the request's scheme is where every line without a
// scheme of its own starts. First every line is checked (parsed, its design made, its fonts
// and scheme found, no file written by two lines); then every output is made, the files under
// temporary names; only when all are made are the files renamed into place and the markup for
// standard output printed. A bad line prints "tintlace: line N: ..." on standard error and
// the run stops there with nothing written. Returns the exit status (0, or 2 for a bad line);
// a batch file that cannot be read, or files that cannot be put in place in the end (every
// target is then as it was), throw; so does standard output that cannot be written
// (StandardOutputError).
// Needs the GUI application that runBatch makes.
int runBatchFile(const BatchRequest& batch);

} // namespace tintlace
