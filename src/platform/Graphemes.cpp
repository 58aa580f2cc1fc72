/*
 * Splits UTF-8 text into grapheme clusters with an ICU character break iterator that reads the
 * UTF-8 bytes directly, so its boundaries are byte offsets into the input. If the iterator or the
 * text cannot be opened, the whole text comes back as one piece. drawsAsEmoji decodes one code
 * point at a time and answers true at the first one that asks for emoji presentation.
 */
#include "platform/Graphemes.h"

#include "platform/Utf8.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <memory>

namespace tintlace {

namespace {

// One break iterator per thread: creating one loads ICU's rules, which costs far more than
// the split itself.
icu::BreakIterator* graphemeIterator() {
    // The lambda runs once per thread, so a failed creation leaves that thread with nullptr for
    // good and it is never retried.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> created(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(created) : nullptr;
    }();
    return iterator.get();
}

// The UText is closed on every return path, including the early return when the iterator is
// missing.
struct UTextCloser {
    void operator()(UText* text) const { utext_close(text); }
};

} // namespace

std::vector<std::string> splitGraphemes(std::string_view utf8) {
    std::vector<std::string> graphemes;
    if (utf8.empty())
        return graphemes;
    icu::BreakIterator* iterator = graphemeIterator();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UText, UTextCloser> text(
        utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status));
    if (!iterator || U_FAILURE(status)) {
        graphemes.emplace_back(utf8); // without ICU's data the whole text stays one piece
        return graphemes;
    }
    iterator->setText(text.get(), status);
    // With UTF-8 text the boundaries are byte offsets.
    int32_t start = iterator->first();
    // Each piece runs from one boundary to the next. For example, "e" plus a combining acute (1 +
    // 2 bytes) followed by "a" gives boundaries 0, 3 and 4, so the pieces are [0,3) and [3,4).
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE;
         start = end, end = iterator->next())
        graphemes.emplace_back(
            utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
    return graphemes;
}

bool drawsAsEmoji(std::string_view grapheme) {
    char32_t c;
    for (std::size_t pos = 0; pos < grapheme.size();) {
        const std::size_t length = utf8SequenceAt(grapheme, pos, c);
        // A length of 0 marks a byte sequence that cannot be decoded, and the grapheme then counts
        // as not emoji.
        if (length == 0)
            return false;
        if (c == 0xFE0F || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EMOJI_PRESENTATION) ||
            u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_REGIONAL_INDICATOR))
            return true;
        pos += length;
    }
    return false;
}

} // namespace tintlace
