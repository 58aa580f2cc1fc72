#include "cli/ExitStatus.h"

#include "platform/StandardStreams.h"
#include "platform/UserError.h"

#include <cerrno>

namespace tintlace {

namespace {

// Reasons that say the name given was wrong, not that the system failed: the same run with a
// right name would work.
bool isFaultOfTheName(int reason) {
    switch (reason) {
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case NotARegularFile:
    case LargerThanAllowed:
        return true;
    default:
        return false;
    }
}

} // namespace

int exitStatusOf(const std::exception& error) {
    if (dynamic_cast<const StandardOutputError*>(&error))
        return FailureOfTheSystem;
    if (const auto* userError = dynamic_cast<const UserError*>(&error);
        userError && userError->reason() != 0 && !isFaultOfTheName(userError->reason()))
        return FailureOfTheSystem;
    return BadInput;
}

} // namespace tintlace
