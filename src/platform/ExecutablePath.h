#pragma once
// Where this running program's file is, for finding what is installed beside it.
#include <optional>
#include <string>

namespace tintlace {

// The absolute path of the program's file: the link `procExe` (/proc/self/exe) read, else the
// name it was started under (AT_EXECFN) resolved against the working folder, which is the
// folder it was started in as long as nothing changes it. nullopt when neither gives an
// absolute path (no /proc, and a name that no longer leads to a file): a caller must then not
// guess, since a guess such as the working folder may be a folder anyone can write to.
std::optional<std::string> executablePath(const char* procExe = "/proc/self/exe");

} // namespace tintlace
