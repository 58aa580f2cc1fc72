#pragma once
// Batch files (--batch FILE, or - for standard input): many requests in one run. Every line
// that is not blank is one JSON object whose keys are the long options without their dashes:
//
//   {"png": "a.png", "text": "Hi", "left": "FF0000"}
//   {"html": true, "text": "x", "bold": true, "out": "a.html"}
//
// true sets a flag, false leaves the key out, a string or a number is the option's value. A
// line is parsed by the command line's own parser, so that it makes exactly what the same
// options make in a run of their own; "out" sends a line's markup to a file.
#include "cli/BatchOptions.h"

#include <optional>
#include <string>
#include <string_view>

namespace tintlace {

// One line of a batch file.
struct BatchLine {
    BatchRequest request; // a Markup or a Picture request
    // Markup only: the file it is written to; nullopt (no key, or "-") for standard output.
    std::optional<std::string> out;
};

// A batch file holds at most this many lines of at most this many bytes (line feed left out).
inline constexpr int MaxBatchLines = 1'000'000;
inline constexpr std::size_t MaxBatchLineBytes = 1 << 20;

// Follows the bytes of a batch file as they are read, so that a file without line feeds
// (/dev/zero) or with endless lines is refused before it fills the memory.
class BatchSizeCheck {
public:
    // Throws BatchUsageError ("line N: ...") when these bytes go beyond a cap.
    void add(std::string_view bytes);

private:
    int m_line = 1;
    std::size_t m_lineBytes = 0;
};

// Parses one line (without its line feed); nullopt for a line of blanks. Throws BatchUsageError.
std::optional<BatchLine> parseBatchLine(const std::string& line);

} // namespace tintlace
