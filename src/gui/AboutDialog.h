#pragma once
// The About box: a modal dialog that also holds the two display options of the colour stops.
#include "window-state/StopDisplay.h"

#include <QDialog>

class QCheckBox;

namespace tintlace {

class Services;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // `helpPage` is the local help page that the home-page link opens.
    AboutDialog(QWidget* parent, Services& services, QString helpPage);

    StopDisplayOptions stopDisplay() const;
    // Sets the two check boxes without announcing a change.
    void setStopDisplay(const StopDisplayOptions& options);

signals:
    // The user changed one of the two display options.
    void stopDisplayChanged();

private:
    QCheckBox* m_hexValuesCheck;  // "16進表記": value panels in hexadecimal
    QCheckBox* m_colorCodesCheck; // "位置の代わりに色値": stop panels show "#RRGGBB"
};

} // namespace tintlace
