/*
 * Reads SOURCE_DATE_EPOCH from the environment and parses its value strictly, so a malformed
 * setting gives nullopt rather than a partly read time.
 */
#include "platform/SourceDateEpoch.h"

#include <charconv>
#include <cstdlib>

namespace tintlace {

const char* sourceDateEpochSetting() {
    const char* value = std::getenv("SOURCE_DATE_EPOCH");
    return value && *value ? value : nullptr;
}

std::optional<std::int64_t> sourceDateEpoch(std::string_view value) {
    constexpr std::int64_t LastSecondOf9999 = 253402300799;
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // The first-digit test refuses "-5", which from_chars would read, and "12x" fails the end
    // test.
    if (value.empty() || value.front() < '0' || value.front() > '9' || error != std::errc() ||
        end != value.data() + value.size() || seconds > LastSecondOf9999)
        return std::nullopt;
    return seconds;
}

} // namespace tintlace
