#pragma once
// The text for a terminal: 24-bit colour escapes "ESC[38;2;R;G;Bm" per run of one colour, bold
// and italic escapes in front, "ESC[0m" and a newline at the end. A live preview in a shell.
#include "engine/CharTable.h"
#include "markup/MarkupOptions.h"

#include <string>

namespace tintlace {

std::string buildAnsiText(const CharTable& table, const MarkupOptions& options);

} // namespace tintlace
