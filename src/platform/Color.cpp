#include "platform/Color.h"

#include <cstdio>

namespace tintlace {

std::string hexColorCode(Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colorRed(c), colorGreen(c), colorBlue(c));
    return text;
}

} // namespace tintlace
