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

namespace tintlace {

// One line of a batch file.
struct BatchLine {
    BatchRequest request;           // a Markup or a Picture request
    std::optional<std::string> out; // Markup only: the file it is written to, else standard output
};

// Parses one line (without its line feed); nullopt for a line of blanks. Throws BatchUsageError.
std::optional<BatchLine> parseBatchLine(const std::string& line);

} // namespace tintlace
