#pragma once
// The icons of the window's buttons and of the program itself, made from pixels stored in the
// program at build time. Decoding picture files would load Qt's image format plugins, and
// drawing the button pictures would load three more font sizes: together a few
// milliseconds of start-up.
#include "gui/ButtonPictures.h"

#include <QIcon>
#include <QImage>
#include <QString>

class QStyle;

namespace tintlace {

// The stored picture at `resourcePath`: width x height premultiplied ARGB32 pixels in native
// byte order, uncompressed. A null image when the resource is missing or of another size.
QImage storedPicture(const QString& resourcePath, int width, int height);

QIcon patternIcon(PatternKind kind);
QIcon styleIcon(StyleKind kind);
QIcon toolIcon(ToolIcon kind);
// The play sign (off) and the pause sign (on) for a switch that starts and stops motion, as
// `style` draws them: the icon theme's when it has either, else the style's own. Where those
// are the common style's (Fusion, Windows), they come from the stored copies of its pictures,
// which look the same and spare decoding them, and with that loading every image format plugin.
//
// The icon is made when it is first drawn or measured, not before: looking it up in the icon
// theme reads the theme's index, which takes longer than making the rest of the window, and a
// button on a page not shown at start is not drawn in the window's first frame.
QIcon playPauseIcon(const QStyle& style);

// The program's icon for its windows, at the sizes window managers show it (16 to 64 pixels).
// Every size goes to the X server with each window; desktops take the larger ones from the
// installed icon theme, through the desktop entry.
QIcon applicationIcon();

} // namespace tintlace
