#pragma once
// The font list of this desktop: its entries in list order.
#include <string>
#include <vector>

namespace tintlace {

// The entries of the font list made from the installed families (foundry suffixes " [xyz]"
// removed), UTF-8.
std::vector<std::string> installedFontList();

} // namespace tintlace
