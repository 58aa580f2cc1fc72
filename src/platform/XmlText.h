#pragma once
// Text placed in HTML or XML: the characters that markup would read as its own.
#include <string>
#include <string_view>

namespace tintlace {

// The text with "&", "<", ">" and '"' written as character references.
std::string escapeXml(std::string_view text);

} // namespace tintlace
