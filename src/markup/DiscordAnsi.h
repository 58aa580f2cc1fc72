#pragma once
// A Discord message: an "```ansi" code block, in which a Discord client shows eight text
// colours (ESC[30m..ESC[37m) and bold (ESC[1m); it has no italic. Each character takes the
// one of the eight that is nearest to its colour in OKLab, and neighbours of one such colour
// share one escape. A run of backticks in the text, which would close the block, is parted by
// the run's escape written again.
#include "engine/CharTable.h"
#include "markup/MarkupOptions.h"

#include <array>
#include <string>

namespace tintlace {

// The colours a Discord client shows for ESC[30m..ESC[37m, in that order.
const std::array<Color, 8>& discordColors();

// The index (0..7) of the Discord colour nearest to `color` in OKLab.
int nearestDiscordColor(Color color);

std::string buildDiscordAnsi(const CharTable& table, const MarkupOptions& options);

} // namespace tintlace
