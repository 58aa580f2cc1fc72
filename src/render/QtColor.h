#pragma once
// Platform colours (red in the low byte) as Qt's colours, and back.
#include "platform/Color.h"

#include <QColor>

namespace tintlace {

QColor toQColor(Color color);
Color fromQRgb(QRgb rgb);

} // namespace tintlace
