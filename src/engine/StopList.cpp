/*
 * Reads and writes a gradient's stop list as text. parseStopList splits the text at commas, reads
 * each item's colour with colorOf and its optional percentage with positionOf, then fills in the
 * missing positions run by run with spreadPosition. stopListText goes the other way:
 * positionsToWrite keeps only the positions that spreadPosition's rounding would not rebuild, and
 * positionText prints them. Errors are StopListError, naming the stop by its one-based number.
 */
#include "engine/StopList.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace tintlace {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

int hexDigit(char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
}

std::string stopName(int index) {
    return "stop " + std::to_string(index + 1);
}

// RRGGBB or RRGGBBAA, '#' optional.
GradientStop colorOf(std::string_view code, int index) {
    const std::string_view digits = code.substr(!code.empty() && code.front() == '#' ? 1 : 0);
    unsigned value = 0;
    // Only six or eight digits can be a colour; a wrong length or any non-hex digit is reported
    // once, after the loop.
    bool hex = digits.size() == 6 || digits.size() == 8;
    for (const char c : digits) {
        const int digit = hexDigit(c);
        hex = hex && digit >= 0;
        value = value << 4 | static_cast<unsigned>(digit & 0xF);
    }
    if (!hex)
        throw StopListError(stopName(index) + ": '" + std::string(code) +
                            "' is not a colour; write RRGGBB or RRGGBBAA in hexadecimal digits");
    // Six digits get OpaqueAlpha as the low byte, so both forms read red, green, blue, alpha from
    // the top byte down.
    if (digits.size() == 6)
        value = value << 8 | static_cast<unsigned>(OpaqueAlpha);
    return {makeColor(static_cast<int>(value >> 24), static_cast<int>((value >> 16) & 0xFF),
                      static_cast<int>((value >> 8) & 0xFF)),
            0, static_cast<int>(value & 0xFF)};
}

// "20%", "33.333%", "-5%": hundredths of a percent, rounded half up.
int positionOf(std::string_view text, int index) {
    const auto refuse = [&] {
        return StopListError(stopName(index) + ": '" + std::string(text) +
                             "' is not a position; write a percentage such as 20% or 12.5%");
    };
    std::string_view number = text;
    if (number.size() < 2 || number.back() != '%')
        throw refuse();
    number.remove_suffix(1);
    const bool negative = number.front() == '-';
    if (negative || number.front() == '+')
        number.remove_prefix(1);
    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
    if (whole.empty() && fraction.empty())
        throw refuse();
    long long hundredths = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9')
            throw refuse();
        // The whole part is capped at 1,000,000 so that multiplying by 100 cannot overflow; the
        // capped value still fails the range check below.
        hundredths = std::min(hundredths * 10 + (c - '0'), 1'000'000LL);
    }
    hundredths *= 100;
    // Two fraction digits are kept, the third rounds half up, later ones are ignored: '33.335%'
    // gives 3333 + 1 = 3334, '12.5%' gives 1250.
    for (std::size_t k = 0; k < fraction.size(); ++k) {
        const char c = fraction[k];
        if (c < '0' || c > '9')
            throw refuse();
        if (k < 2)
            hundredths += (c - '0') * (k == 0 ? 10 : 1);
        else if (k == 2 && c >= '5')
            hundredths += 1;
    }
    if (negative)
        hundredths = -hundredths;
    if (hundredths < 0 || hundredths > FullPosition)
        throw StopListError(stopName(index) + " lies at " + std::string(text) +
                            ", outside 0% to 100%");
    return static_cast<int>(hundredths);
}

} // namespace

// Adding count to twice the numerator before the division rounds half up: from 0 to 10000 over 3,
// index 1 gives 20003 / 6 = 3333 and index 2 gives 40003 / 6 = 6667. With to >= from, index count
// gives exactly `to`.
int spreadPosition(int from, int to, int index, int count) {
    return from + (2 * (to - from) * index + count) / (2 * count);
}

// The tenths digit is written whenever there are hundredths, the hundredths digit only when not
// zero: 1250 gives '12.5%', 5 gives '0.05%'.
std::string positionText(int position) {
    const bool negative = position < 0;
    const int magnitude = negative ? -position : position;
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 100);
    if (const int hundredths = magnitude % 100; hundredths != 0) {
        text += '.';
        text += static_cast<char>('0' + hundredths / 10);
        if (hundredths % 10 != 0)
            text += static_cast<char>('0' + hundredths % 10);
    }
    return text + "%";
}

std::vector<GradientStop> parseStopList(std::string_view text) {
    std::vector<std::string_view> items;
    // Blank text yields no items and fails the count check; otherwise each comma adds an item,
    // empty ones included.
    if (!trimmed(text).empty())
        for (std::size_t start = 0;;) {
            const std::size_t comma = text.find(',', start);
            items.push_back(trimmed(text.substr(start, comma - start)));
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
    const int count = static_cast<int>(items.size());
    if (count < MinStops || count > MaxStops)
        throw StopListError("a gradient has " + std::to_string(MinStops) + " to " +
                            std::to_string(MaxStops) + " stops, not " + std::to_string(count));

    std::vector<GradientStop> stops;
    std::vector<std::optional<int>> given; // the positions the text gives
    // Order is checked only among stops that give a position, so equal positions (a hard edge)
    // pass.
    int latest = -1;                       // the stop with the largest position so far
    for (int k = 0; k < count; ++k) {
        const std::string_view item = items[k];
        if (item.empty())
            throw StopListError(stopName(k) + " is empty; write a colour between the commas");
        std::size_t blank = 0;
        while (blank < item.size() && !isBlank(item[blank]))
            ++blank;
        stops.push_back(colorOf(item.substr(0, blank), k));
        const std::string_view rest = trimmed(item.substr(blank));
        given.push_back(rest.empty() ? std::nullopt : std::optional(positionOf(rest, k)));
        if (!given[k])
            continue;
        if (latest >= 0 && *given[k] < *given[latest])
            throw StopListError(stopName(k) + " at " + positionText(*given[k]) + " lies before " +
                                stopName(latest) + " at " + positionText(*given[latest]) +
                                "; stops go from left to right");
        latest = k;
    }

    // With both ends given, every run below ends at a given position.
    if (!given.front())
        given.front() = 0;
    if (!given.back())
        given.back() = FullPosition;
    // Each run spans one given position to the next; stops at 0, none, none, 30% get 0, 1000,
    // 2000, 3000.
    for (int from = 0; from < count - 1;) {
        int to = from + 1;
        while (!given[to])
            ++to;
        for (int k = from; k <= to; ++k)
            stops[k].position = spreadPosition(*given[from], *given[to], k - from, to - from);
        from = to;
    }
    return stops;
}

// Greedy: from each anchor it seeks the farthest later stop whose even spread gives every stop
// between and marks it written, except the last, which depends only on `full`. For 0, 2000, 6000,
// 10000: from stop 0, neither stop 3 (3333 at index 1) nor stop 2 (3000) works, so stop 1 is
// written; from stop 1, the spread to stop 3 gives 6000, so only 2000 is written.
std::vector<bool> positionsToWrite(std::span<const int> positions, int full, bool exactSpread) {
    const int count = static_cast<int>(positions.size());
    std::vector<bool> written(positions.size(), false);
    if (count == 0)
        return written;
    written.front() = positions.front() != 0;
    written.back() = positions.back() != full;
    // The exact test cross-multiplies in long long instead of dividing, so a position must lie
    // exactly that fraction of the way.
    const auto spreadGives = [&](int from, int to, int k) {
        const int a = positions[from], b = positions[to];
        return exactSpread ? static_cast<long long>(positions[k] - a) * (to - from) ==
                                 static_cast<long long>(b - a) * (k - from)
                           : positions[k] == spreadPosition(a, b, k - from, to - from);
    };
    // From each written position (or implied one, at the ends), the farthest stop up to which
    // the even spread gives every position in between.
    for (int from = 0; from < count - 1;) {
        int to = count - 1;
        while (to > from + 1) {
            int k = from + 1;
            while (k < to && spreadGives(from, to, k))
                ++k;
            if (k == to)
                break;
            --to;
        }
        if (to < count - 1)
            written[to] = true;
        from = to;
    }
    return written;
}

std::string stopListText(std::span<const GradientStop> stops) {
    std::vector<int> positions;
    for (const GradientStop& stop : stops)
        positions.push_back(stop.position);
    // Rounded spread, as parseStopList fills in positions with spreadPosition.
    const std::vector<bool> written = positionsToWrite(positions, FullPosition, false);
    std::string text;
    for (std::size_t k = 0; k < stops.size(); ++k) {
        const GradientStop& stop = stops[k];
        char code[10];
        std::snprintf(code, sizeof code, "%02X%02X%02X", colorRed(stop.color),
                      colorGreen(stop.color), colorBlue(stop.color));
        text += (k > 0 ? ", " : "") + std::string(code);
        // Six digits read back as OpaqueAlpha, so alpha is written only when it differs.
        if (stop.alpha != OpaqueAlpha) {
            std::snprintf(code, sizeof code, "%02X", stop.alpha & 0xFF);
            text += code;
        }
        if (written[k])
            text += " " + positionText(stop.position);
    }
    return text;
}

} // namespace tintlace
