#pragma once
// The exit status of a run that failed: the input's fault or the system's.
#include <exception>

namespace tintlace {

// Statuses of the command line: 0 when everything asked for is done.
inline constexpr int FailureOfTheSystem = 1; // a full disk, a quota, no permission, an I/O
                                             // error, a lost standard output
inline constexpr int BadInput = 2;           // the arguments, a batch line, a scheme, a name

// FailureOfTheSystem for a standard output that cannot be written and for a UserError whose
// reason is one of the system's refusals; BadInput for every other error, among them a name
// that leads to no file, a folder or no regular file where a file is needed, a file too large.
int exitStatusOf(const std::exception& error);

} // namespace tintlace
