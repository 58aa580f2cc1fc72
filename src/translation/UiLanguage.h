#pragma once
// The language of the user interface: the program's texts, its error messages and Qt's own
// dialogs. Only Qt Core is used, so that the command line can choose without a display.
#include "platform/UserText.h"

#include <QStringList>

#include <string>

class QCoreApplication;

namespace tintlace {

// Japanese is the language the texts are written in; English is their translation.
enum class UiLanguage { Japanese, English };

// Japanese when the first preferred language ("ja", "ja-JP", …) is Japanese, else English.
UiLanguage uiLanguageOf(const QStringList& preferredLanguages);
// The system's preference, from QLocale::system().uiLanguages() (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG).
UiLanguage systemUiLanguage();

// Installs on `app` the program's translation and Qt's own for `language`, and the translator
// of the texts made without Qt (platform/UserText.h). Called once, at start-up.
void installUiLanguage(QCoreApplication& app, UiLanguage language);
// A text made without Qt in the language of the translators installed on the application.
std::string translatedText(TextSource source);

// The language installUiLanguage installed; Japanese, the texts as written, before it is.
UiLanguage installedUiLanguage();

} // namespace tintlace
