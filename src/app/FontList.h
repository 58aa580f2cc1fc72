#pragma once
// The font list of this desktop: its entries in list order, CP932.
#include <string>
#include <vector>

namespace tintlace {

// The entries of the font list made from the installed families (foundry suffixes " [xyz]"
// removed; families that code page 932 cannot name are left out, since they could not be
// written into markup or scheme files).
std::vector<std::string> installedFontList();

} // namespace tintlace
