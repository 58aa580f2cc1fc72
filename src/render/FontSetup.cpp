#include "render/FontSetup.h"

#include "markup/FontNames.h"

#include <QFontDatabase>

#include <string_view>

namespace tintlace {

namespace {

QString qStringOf(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont pixelFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

void installFontSubstitutions() {
    struct Substitution {
        std::string_view face; // UTF-8
        QStringList installed;
    };
    // Each face lists the Debian fonts in order of preference (fonts-ipafont-gothic,
    // fonts-ipafont-mincho, fonts-dejavu-core, fonts-urw-base35), then fontconfig's generic name.
    const Substitution substitutions[] = {
        {GothicFace, {"IPAPGothic", "IPA Pゴシック", "Sans Serif"}},
        {MinchoFace, {"IPAPMincho", "IPA P明朝", "Serif"}},
        {"MS Serif", {"DejaVu Serif", "Nimbus Roman", "Serif"}},
        {"MS Sans Serif", {"DejaVu Sans", "Nimbus Sans", "Sans Serif"}},
        {"Lucida Handwriting", {"Z003", "URW Chancery L", "Cursive"}},
    };
    for (const Substitution& s : substitutions) {
        const QString face = qStringOf(s.face);
        QFont::removeSubstitutions(face);
        QFont::insertSubstitutions(face, s.installed);
    }
}

QString firstInstalledFamily(const QStringList& candidates, const QString& otherwise) {
    // QFontDatabase::hasFamily would run each name through fontconfig's substitution rules,
    // which costs as much as the search this avoids; the plain list of families does not.
    // A family that several foundries make is listed as "Family [foundry]".
    QStringList installed = QFontDatabase::families();
    for (QString& family : installed)
        if (const qsizetype foundry = family.indexOf(QLatin1String(" ["));
            foundry > 0 && family.endsWith(QLatin1Char(']')))
            family.truncate(foundry);
    for (const QString& candidate : candidates)
        if (installed.contains(candidate, Qt::CaseInsensitive))
            return candidate;
    return otherwise;
}

QFont windowFont() {
    static const QString family = [] {
        const QString face = qStringOf(GothicFace);
        return firstInstalledFamily(QStringList(face) + QFont::substitutes(face), face);
    }();
    return pixelFont(family, 12, false);
}

QFont letteringFont(int pixelSize, bool bold) {
    static const QString family =
        firstInstalledFamily({"Arial", "Liberation Sans", "Arimo", "Albany AMT", "Albany",
                              "Nimbus Sans", "Nimbus Sans L", "TeX Gyre Heros"},
                             "Arial");
    return pixelFont(family, pixelSize, bold);
}

QFont pictureLetteringFont(int pixelSize) {
    static const QString family = firstInstalledFamily(
        {"DejaVu Sans", "Noto Sans", "Liberation Sans", "Nimbus Sans"}, "Sans Serif");
    return pixelFont(family, pixelSize, true);
}

} // namespace tintlace
