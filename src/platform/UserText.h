#pragma once
// Texts a user reads that code without Qt makes: error messages, the names of the markup
// formats. They are written in Japanese, the program's source language, inside TINTLACE_TEXT,
// which the translation tools collect like Qt's QT_TRANSLATE_NOOP (tools/translations.sh).
// The Qt layer installs a translator for the user interface's language at start-up; without
// one (tests of the libraries without Qt) a text stays as written.
//
// A message is translated where it is made rather than where it is shown: the platform builds
// messages out of parts (a file name, a reason), and every place that shows one shows what()
// of the exception as it is.
#include <initializer_list>
#include <string>
#include <string_view>

namespace tintlace {

// A translatable text: the context the translation is filed under and the Japanese source.
struct TextSource {
    const char* context;
    const char* text;
};

#define TINTLACE_TEXT(context, text) (::tintlace::TextSource{context, text})

// Translates a source into the user interface's language, UTF-8.
using TextTranslator = std::string (*)(TextSource source);
// Installed once at start-up, before any text is made; nullptr returns to the sources.
void setTextTranslator(TextTranslator translator);

// `source` in the user interface's language, with %1, %2 … %9 replaced by `arguments` in one
// pass (a %1 inside an argument stays as it is).
std::string userText(TextSource source, std::initializer_list<std::string_view> arguments = {});

} // namespace tintlace
