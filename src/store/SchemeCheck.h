#pragma once
// A scheme file checked whole before any of it is loaded, so that a damaged or foreign file
// (random bytes, an empty file, a link to some other text) changes nothing and its message
// names the scheme and what is wrong.
#include "platform/UserError.h"

#include <optional>
#include <string>
#include <vector>

namespace tintlace {

// The first fault of a scheme file's lines.
struct SchemeFault {
    enum class Kind {
        LineCount,  // not 20, 24, 30, 31, 32 or 33 lines
        NoLabel,    // a label line (the header first) that is no label in brackets
        NotANumber, // a number line that strToInt refuses
        NotStops,   // the stop list line that parseStopList refuses
    };
    Kind kind = Kind::LineCount;
    int line = 0;      // counted from 1; for LineCount the number of lines the file has
    std::string value; // the line as found, cut to a few characters, controls escaped
};

// Nothing when the lines are those of a scheme: 20, 24, 30, 31, 32 or 33 of them, every label
// line ("[...]", the header first) a label in brackets, every number line a decimal integer, and
// a 33rd line a stop list.
// Values outside a control's range are no fault: the load clamps or passes over them, as it
// always has. Lines 31 and 32 may hold anything (a colour space this program does not know
// reads as sRGB, an animation line it cannot read as no animation). The lines are looked at in
// order: the first fault is given.
std::optional<SchemeFault> findSchemeFault(const std::vector<std::string>& lines);

// A scheme that is not loaded because its file is damaged. The message, in the window's words
// and the user interface's language:
//   配色「NAME」は壊れています（N行目 'VALUE' は整数ではありません）
class DamagedSchemeError : public UserError {
public:
    DamagedSchemeError(const std::string& schemeName, const SchemeFault& fault);
    // The same for the command line:
    //   scheme NAME line N: expected a number, found 'VALUE'
    const std::string& commandLineMessage() const { return m_commandLineMessage; }

private:
    std::string m_commandLineMessage;
};

} // namespace tintlace
