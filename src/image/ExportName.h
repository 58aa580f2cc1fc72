#pragma once
// The base name of an exported picture file, taken from the text.
#include <functional>
#include <string>
#include <string_view>

namespace tintlace {

// UTF-8 in and out. For a text that code page 932 holds, the name its pictures have always had,
// so that a folder of them keeps one naming: the first word
// of the text (leading bytes of code 32 or less and dots skipped), at most 8 bytes in that code
// page and never half a double-byte character, in lower case; "t-lace" when it holds one of
// / \ * ? , : ; " (tested byte by byte in the code page, so a trail byte equal to "\" counts).
// For any other text: the first graphemes that fit in 8 half-width units (leading blanks
// skipped), leaving out the characters a file name should not hold (/ \ : * ? " < > |,
// control characters) and a leading dot.
// Never empty and never starting with a dot, which would make a hidden file: "t-lace" when
// nothing is left.
std::string exportBaseName(std::string_view utf8Text);

// The first file name of "base.ext", "base (2).ext", "base (3).ext", ... that `taken` does not
// report as existing, so that an export never replaces an earlier picture.
std::string freeFileName(std::string_view baseName, std::string_view extension,
                         const std::function<bool(const std::string& fileName)>& taken);

} // namespace tintlace
