#pragma once
// The chat formats' markup as batch mode prints it: fitted to the design's length limit, with a
// note on standard error of the colours kept and of the characters the format leaves out.
#include "design/MarkupFormats.h"

#include <ostream>
#include <string>

namespace tintlace {

// The markup (buildMarkup) made in `table`. Writes to `notes` one line, "tintlace: ...", for a
// markup fitted with fewer colours and one for characters left out. Throws BatchUsageError,
// naming the shortest length there is, when even one colour for the whole text is too long.
std::string limitedMarkup(MarkupFormat format, const Design& design, CharTable& table,
                          std::ostream& notes);

} // namespace tintlace
