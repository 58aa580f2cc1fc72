/*
 * Builds the PNG time record in UTC, either for the moment of writing or from the fields given.
 */
#include "png/PngTypes.h"

#include "platform/SourceDateEpoch.h"

#include <ctime>

namespace tintlace {

TPNGTime SystemPNGTime() {
    std::time_t now = std::time(nullptr);
    // A SOURCE_DATE_EPOCH value that sourceDateEpoch accepts replaces the clock, so repeated
    // writes carry the same time.
    if (const char* epoch = sourceDateEpochSetting())
        if (const std::optional<std::int64_t> seconds = sourceDateEpoch(epoch))
            now = static_cast<std::time_t>(*seconds);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // tm counts years from 1900 and months from 0, so both are shifted to calendar values.
    return PNGTime(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                   utc.tm_sec);
}

TPNGTime PNGTime(int year, int month, int day, int hour, int minute, int second) {
    TPNGTime t;
    // Each field is cast to its width with no range check.
    t.Year = static_cast<std::uint16_t>(year);
    t.Month = static_cast<std::uint8_t>(month);
    t.Day = static_cast<std::uint8_t>(day);
    t.Hour = static_cast<std::uint8_t>(hour);
    t.Minute = static_cast<std::uint8_t>(minute);
    t.Second = static_cast<std::uint8_t>(second);
    return t;
}

} // namespace tintlace
