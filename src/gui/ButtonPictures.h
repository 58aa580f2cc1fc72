#pragma once
// The pictures on the window's buttons, drawn in code. They are drawn once, at build time
// (data/icons/RenderPictures.cpp), and the window shows the stored pixels (ButtonIcons.h).
#include "engine/CharTable.h"

#include <QImage>

namespace tintlace {

enum class ToolIcon {
    SaveScheme,
    DeleteScheme,
    About,
    Help,
    WritePicture,
    CopyPicture,
    Exchange,
    CopyMarkup,
};

inline constexpr int ButtonIconSize = 22;

// The pictures themselves (ButtonIconSize square, transparent background).
QImage patternPicture(PatternKind kind);
QImage stylePicture(StyleKind kind);
QImage toolPicture(ToolIcon kind);

inline constexpr int PatternCount = 4;
inline constexpr int StyleCount = 6;
inline constexpr int ToolIconCount = 8;

// The sizes of the play and pause signs of Qt's common style, stored beside the button
// pictures (ButtonIcons.h).
inline constexpr int MediaSignSizes[] = {16, 32};

} // namespace tintlace
