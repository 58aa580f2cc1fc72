/*
 * Helpers shared by every Services implementation: telling a file path from a URL, and opening
 * either one with an error box on failure.
 */
#include "gui/Services.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace tintlace {

bool isLocalPath(const QString& urlOrPath) {
    const QString scheme = QUrl(urlOrPath).scheme();
    return scheme.isEmpty() || scheme.size() == 1; // "C:" style drive letters are no scheme
}

void openOrReport(Services& services, QWidget* parent, const QString& urlOrPath) {
    // Only local paths are checked for existence; a URL goes straight to openWithDesktop.
    if (isLocalPath(urlOrPath) && !QFileInfo(urlOrPath).isFile()) {
        services.showError(parent,
                           QCoreApplication::translate("tintlace::Services", "%1 が見つかりません")
                               .arg(urlOrPath));
        return;
    }
    if (!services.openWithDesktop(urlOrPath))
        services.showError(parent, QCoreApplication::translate(
                                       "tintlace::Services", "%1 を開くプログラムが見つかりません")
                                       .arg(urlOrPath));
}

} // namespace tintlace
