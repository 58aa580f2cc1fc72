/*
 * Drops each unpaired surrogate from a copy of the QString, then converts what remains to UTF-8.
 */
#include "render/QtText.h"

namespace tintlace {

std::string programText(QString text) {
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            i += 2;
        } else if (c.isSurrogate()) {
            // i stays put, because the next unit now sits at i.
            text.remove(i, 1);
        } else {
            ++i;
        }
    }
    return text.toStdString();
}

} // namespace tintlace
