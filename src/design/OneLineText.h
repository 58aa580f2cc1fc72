#pragma once
// Text pasted or dropped into the one-line text field, made one line as the user meant it.
#include <string>
#include <string_view>

namespace tintlace {

struct OneLineText {
    std::string text;
    bool spaced = false;  // line breaks or tabs became spaces
    bool dropped = false; // refused characters (or line breaks at the end) were left out
};

// Line breaks at the end are dropped, the others (CR LF, LF or CR) and tabs become one space
// each (blankedBreaks), and the other refused characters (isRefusedCharacter: controls,
// noncharacters) are left out, as are bytes that are not UTF-8.
OneLineText toOneLine(std::string_view utf8);

} // namespace tintlace
