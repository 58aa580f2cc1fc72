#pragma once
// Text that is echoed to a terminal: always one line of printable characters.
#include <string>
#include <string_view>

namespace tintlace {

// The UTF-8 text with every control character (U+0000..U+001F, U+007F..U+009F) written as an
// escape: \n, \r, \t, or \xNN for the others (\u{NN} for U+0080..U+009F), and every byte that
// is not part of valid UTF-8 written as \xNN. Printable characters, non-ASCII ones included,
// are kept as they are.
std::string printableLine(std::string_view utf8);

} // namespace tintlace
