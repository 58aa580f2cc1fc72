/*
 * Finds the running program's absolute path by reading the /proc link first, then by resolving the
 * AT_EXECFN name. A relative or unresolvable result gives nullopt instead of a guess.
 */
#include "platform/ExecutablePath.h"

#include <sys/auxv.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tintlace {

std::optional<std::string> executablePath(const char* procExe) {
    std::error_code error;
    const std::filesystem::path linked = std::filesystem::read_symlink(procExe, error);
    if (!error && linked.is_absolute())
        return linked.string();
    const auto* startedAs = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    char resolved[PATH_MAX];
    if (startedAs != nullptr && ::realpath(startedAs, resolved) != nullptr && resolved[0] == '/')
        return std::string(resolved);
    return std::nullopt;
}

} // namespace tintlace
