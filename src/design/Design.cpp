#include "design/Design.h"

#include "platform/Cp932.h"

namespace tintlace {

bool isControlChar(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

std::string fittedText(std::string_view cp932) {
    // Invalid bytes come back from the conversion as U+FFFD, which has no CP932 form.
    std::string utf8 = cp932ToUtf8(cutToBytes(cp932, MaxTextBytes));
    const std::string replacement = "\xEF\xBF\xBD";
    for (std::size_t at; (at = utf8.find(replacement)) != std::string::npos;)
        utf8.erase(at, replacement.size());
    // Control characters cannot be typed into the text field; from a file or the command line
    // they would carry NUL or terminal escapes into the markup.
    std::erase_if(utf8, [](char c) { return isControlChar(static_cast<unsigned char>(c)); });
    return utf8ToCp932(utf8).value_or(std::string());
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
