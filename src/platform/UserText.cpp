/*
 * Makes user texts by asking the installed translator, if any, for the source's translation. It
 * then fills the %1..%9 markers from the arguments in a single left-to-right pass.
 */
#include "platform/UserText.h"

#include <atomic>
#include <vector>

namespace tintlace {

namespace {

// Atomic, so that a translator installed on one thread is read whole by userText on another.
std::atomic<TextTranslator> installedTranslator = nullptr;

std::string filled(std::string_view text, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(text[i + 1] - '1');
            // A marker past the arguments, such as %3 with only two arguments, stays as written.
            if (index < values.size()) {
                out += values[index];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace

void setTextTranslator(TextTranslator translator) {
    installedTranslator = translator;
}

std::string userText(TextSource source, std::initializer_list<std::string_view> arguments) {
    const TextTranslator translator = installedTranslator;
    return filled(translator ? translator(source) : std::string(source.text), arguments);
}

} // namespace tintlace
