#pragma once
// The Qt boundary of the program's text: widgets hold QString (UTF-16), the program UTF-8.
#include <QString>

#include <string>
#include <string_view>

namespace tintlace {

inline QString qtText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The text as UTF-8, with unpaired surrogates (which no UTF-8 can hold) left out.
std::string programText(QString text);

} // namespace tintlace
