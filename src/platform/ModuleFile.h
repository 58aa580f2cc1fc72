#pragma once
// Checks of a module's file made before it is loaded: a file is mapped page by page, and a
// page past its end faults (SIGBUS) when touched, so a cut copy must be refused while it is
// still only read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tintlace {

class UserError;

// "モジュール %1 を読み込めません: %2", with the reason in the user's language.
UserError cannotLoadModuleError(const std::string& path, const std::string& reason);

// Reads the ELF headers of the shared object at `path` with plain reads, and the text of its
// note `noteName` of type `noteType` (nullopt when it carries none). Throws UserError naming
// the file when it cannot be opened or read, is not a shared object of this machine's kind,
// or is shorter than its headers say (its segments and its section table must lie within it).
std::optional<std::string> readModuleNote(const std::string& path, std::string_view noteName,
                                          std::uint32_t noteType);

} // namespace tintlace
