/*
 * Builds batch-mode markup for a chat format by asking fitMarkup for a version within the design's
 * length limit. It throws BatchUsageError, with the shortest reachable length, when nothing fits.
 * Otherwise it writes notes about characters the format drops and colours given up to fit.
 */
#include "cli/LengthLimit.h"

#include "cli/OptionTable.h"
#include "design/MarkupFit.h"
#include "platform/PrintableText.h"

namespace tintlace {

std::string limitedMarkup(MarkupFormat format, const Design& design, CharTable& table,
                          std::ostream& notes) {
    const MarkupFormatInfo& info = markupFormatInfo(format);
    const std::string option = std::string("--") + info.option;
    MarkupFit fit = fitMarkup(format, design, table);
    const std::string limit = "--max-length " + std::to_string(design.markup.maxLength);
    if (!fit.fits)
        throw BatchUsageError(option + " does not fit " + limit + ": the shortest is " +
                              std::to_string(fit.length) + " units");
    if (info.leftOut) {
        const std::string leftOut = info.leftOut(design.text);
        if (!leftOut.empty())
            notes << "tintlace: " << option << " leaves out " << printableLine(leftOut)
                  << " of the text: its reader takes it for a code and has no escape for it\n";
    }
    // The colour note appears only when fitting dropped colours; a markup that fits with every
    // colour prints none.
    if (fit.colours < fit.designColours)
        notes << "tintlace: " << limit << ": " << fit.colours << " of " << fit.designColours
              << " colours kept (" << fit.length << " units)\n";
    return std::move(fit.text);
}

} // namespace tintlace
