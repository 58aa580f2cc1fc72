#include "design/Design.h"

#include "platform/TextUnits.h"
#include "platform/Utf8.h"

namespace tintlace {

bool isControlChar(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

std::string fittedText(std::string_view utf8) {
    // Control characters cannot be typed into the text field; from a file or the command line
    // they would carry NUL or terminal escapes into the markup.
    std::string text = validUtf8(utf8);
    std::erase_if(text, [](char c) { return isControlChar(static_cast<unsigned char>(c)); });
    return cutToUnits(text, MaxTextUnits);
}

Color stopColor(const StopChannels& channels, Stop stop) {
    const int first = static_cast<int>(stop) * 3;
    return makeColor(channels[first], channels[first + 1], channels[first + 2]);
}

void setStopColor(StopChannels& channels, Stop stop, Color color) {
    const int first = static_cast<int>(stop) * 3;
    channels[first] = colorRed(color);
    channels[first + 1] = colorGreen(color);
    channels[first + 2] = colorBlue(color);
}

} // namespace tintlace
