/*
 * Screens and fits the design's text, and maps Left, Center and Right onto a stop list of any
 * length. fittedText first removes invalid bytes, then drops what isRefusedCharacter refuses, and
 * cuts the result to length last. Every stop helper goes through stopIndex, so the three stop
 * panels can show a list of any length as three stops.
 */
#include "design/Design.h"

#include <algorithm>

#include "platform/TextUnits.h"
#include "platform/Utf8.h"

namespace tintlace {

bool isRefusedCharacter(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    // The mask test catches the last two code points of every plane: for example 0x1FFFF & 0xFFFE
    // is 0xFFFE, and so is 0xFFFF & 0xFFFE.
    const bool nonCharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
    return control || nonCharacter;
}

bool holdsRefusedCharacter(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = utf8SequenceAt(utf8, pos, c);
        // A length of zero ends the scan with false, so a refused character after bad bytes is
        // never reported.
        if (length == 0)
            return false; // not UTF-8 from here on: nothing more to look at
        if (isRefusedCharacter(c))
            return true;
        pos += length;
    }
    return false;
}

std::string blankedBreaks(std::string_view text) {
    std::string blanked;
    blanked.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only a CR that is followed by LF is folded into one blank: "a\r\nb" gives "a b", but
        // "a\r\rb" gives "a  b".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // the LF of CR LF gives the blank
        blanked += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    }
    return blanked;
}

std::string fittedText(std::string_view utf8) {
    // Refused characters cannot be typed into the text field; from a file or the command line
    // they would carry NUL or terminal escapes into the markup.
    const std::string valid = validUtf8(utf8);
    std::string text;
    text.reserve(valid.size());
    for (std::size_t pos = 0; pos < valid.size();) {
        char32_t c = 0;
        const std::size_t length = utf8SequenceAt(valid, pos, c);
        if (!isRefusedCharacter(c))
            text.append(valid, pos, length);
        pos += length;
    }
    // The cut comes last, so the limit counts only the characters that were kept.
    return cutToUnits(text, MaxTextUnits);
}

// count must be at least one. For Center, 4 stops give (4-1)/2 = 1, the second stop; 3 stops also
// give 1.
std::size_t stopIndex(std::size_t count, Stop stop) {
    switch (stop) {
    case Stop::Left:
        return 0;
    case Stop::Center:
        return (count - 1) / 2;
    case Stop::Right:
        break;
    }
    return count - 1;
}

Color stopColor(std::span<const GradientStop> stops, Stop stop) {
    return stops[stopIndex(stops.size(), stop)].color;
}

void setStopColor(std::vector<GradientStop>& stops, Stop stop, Color color) {
    // Only the low 24 bits are stored, so any bits above the three channels are cleared.
    stops[stopIndex(stops.size(), stop)].color = color & 0xFFFFFF;
}

StopChannels stopChannels(std::span<const GradientStop> stops) {
    StopChannels channels{};
    for (const Stop stop : {Stop::Left, Stop::Center, Stop::Right}) {
        const Color color = stopColor(stops, stop);
        channels[channelIndex(stop, 0)] = colorRed(color);
        channels[channelIndex(stop, 1)] = colorGreen(color);
        channels[channelIndex(stop, 2)] = colorBlue(color);
    }
    return channels;
}

void setStopChannels(std::vector<GradientStop>& stops, const StopChannels& channels) {
    const auto channel = [&channels](Stop stop, int c) {
        // Each channel is clamped before makeColor; for example -5 becomes 0 and 300 becomes 255.
        return std::clamp(channels[channelIndex(stop, c)], 0, 255);
    };
    for (const Stop stop : {Stop::Left, Stop::Center, Stop::Right})
        setStopColor(stops, stop, makeColor(channel(stop, 0), channel(stop, 1), channel(stop, 2)));
}

} // namespace tintlace
