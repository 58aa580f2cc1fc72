#pragma once
// SOURCE_DATE_EPOCH, the convention of reproducible builds: when it is set, files that record
// a time of writing record the time it gives instead of the clock's, so that the same input
// gives the same file.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tintlace {

// The variable's value; nullptr when it is unset or empty (which counts as unset).
const char* sourceDateEpochSetting();

// The seconds since 1970-01-01 00:00 UTC that a value gives: decimal digits only, up to the
// end of the year 9999; nullopt for any other value.
std::optional<std::int64_t> sourceDateEpoch(std::string_view value);

} // namespace tintlace
