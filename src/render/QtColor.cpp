/*
 * Converts between platform Colors and Qt colours channel by channel; any QRgb alpha is ignored.
 */
#include "render/QtColor.h"

namespace tintlace {

QColor toQColor(Color color) {
    return QColor(colorRed(color), colorGreen(color), colorBlue(color));
}

Color fromQRgb(QRgb rgb) {
    return makeColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

} // namespace tintlace
