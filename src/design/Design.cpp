#include "design/Design.h"

#include "platform/TextUnits.h"
#include "platform/Utf8.h"

namespace tintlace {

bool isControlChar(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

std::string blankedBreaks(std::string_view text) {
    std::string blanked;
    blanked.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // the LF of CR LF gives the blank
        blanked += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    }
    return blanked;
}

std::string fittedText(std::string_view utf8) {
    // Control characters cannot be typed into the text field; from a file or the command line
    // they would carry NUL or terminal escapes into the markup.
    std::string text = validUtf8(utf8);
    std::erase_if(text, [](char c) { return isControlChar(static_cast<unsigned char>(c)); });
    return cutToUnits(text, MaxTextUnits);
}

Color stopColor(const StopChannels& channels, Stop stop) {
    return makeColor(channels[channelIndex(stop, 0)], channels[channelIndex(stop, 1)],
                     channels[channelIndex(stop, 2)]);
}

void setStopColor(StopChannels& channels, Stop stop, Color color) {
    channels[channelIndex(stop, 0)] = colorRed(color);
    channels[channelIndex(stop, 1)] = colorGreen(color);
    channels[channelIndex(stop, 2)] = colorBlue(color);
}

} // namespace tintlace
