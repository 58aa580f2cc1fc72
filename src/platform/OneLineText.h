#pragma once
// Text pasted or dropped into a one-line field, made one line as the user meant it.
#include <string>
#include <string_view>

namespace tintlace {

struct OneLineText {
    std::string text;
    bool spaced = false;  // line breaks or tabs became spaces
    bool dropped = false; // other control characters (or trailing line breaks) were left out
};

// Line breaks (CR LF, LF or CR) and tabs become one space each, line breaks at the end are
// dropped, and the other control characters (U+0000..U+001F, U+007F) are left out.
OneLineText toOneLine(std::string_view utf8);

} // namespace tintlace
