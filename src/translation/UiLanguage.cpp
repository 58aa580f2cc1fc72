#include "translation/UiLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tintlace {

namespace {

UiLanguage installedLanguage = UiLanguage::Japanese;

// Loads `file` from `folder` into a translator owned by `app` and installs it; a missing file
// leaves the texts as written.
void installTranslation(QCoreApplication& app, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

UiLanguage uiLanguageOf(const QStringList& preferredLanguages) {
    if (preferredLanguages.isEmpty())
        return UiLanguage::English;
    const QString first = preferredLanguages.front();
    const bool japanese = first == QLatin1String("ja") || first.startsWith(QLatin1String("ja-")) ||
                          first.startsWith(QLatin1String("ja_"));
    return japanese ? UiLanguage::Japanese : UiLanguage::English;
}

UiLanguage systemUiLanguage() {
    return uiLanguageOf(QLocale::system().uiLanguages());
}

void installUiLanguage(QCoreApplication& app, UiLanguage language) {
    installedLanguage = language;
    // Qt's dialogs are written in English, the program's texts in Japanese: each needs a
    // translation in the other language only.
    if (language == UiLanguage::Japanese)
        installTranslation(app, QStringLiteral("qtbase_ja"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    else
        installTranslation(app, QStringLiteral("tintlace_en"), QStringLiteral(":/translations"));
    setTextTranslator(translatedText);
}

std::string translatedText(TextSource source) {
    return QCoreApplication::translate(source.context, source.text).toStdString();
}

UiLanguage installedUiLanguage() {
    return installedLanguage;
}

} // namespace tintlace
