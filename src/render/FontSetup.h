#pragma once
// Maps the Windows face names the window draws with to fonts installed on Linux, and gives the
// window the faces of its own lettering.

#include <QFont>
#include <QString>
#include <QStringList>

namespace tintlace {

// Registers the substitutions with QFont; safe to call more than once.
//   "ＭＳ Ｐゴシック" -> IPA P Gothic, "ＭＳ Ｐ明朝" -> IPA P Mincho,
//   "MS Serif" -> a serif, "MS Sans Serif" -> a sans-serif, "Lucida Handwriting" -> a cursive.
void installFontSubstitutions();

// The first of `candidates` that is an installed family, or `otherwise`. Asking Qt for a face
// that is not installed makes it search fontconfig's fallbacks for every size and weight asked
// for, which is most of the window's start-up; the window's own lettering asks for installed
// families only. The user's text is still drawn in the face they chose, through Qt, so that
// its fallbacks for missing characters stay Qt's.
QString firstInstalledFamily(const QStringList& candidates, const QString& otherwise);

// The window's controls: "ＭＳ Ｐゴシック" 12 pixels, as its substitutions resolve it.
QFont windowFont();
// The title band and the colour panels: Arial, or the first of its metric twins installed
// (the ones fontconfig offers for it), bold or not.
QFont letteringFont(int pixelSize, bool bold);
// The bold letters on the button pictures: a plain sans-serif.
QFont pictureLetteringFont(int pixelSize);

} // namespace tintlace
