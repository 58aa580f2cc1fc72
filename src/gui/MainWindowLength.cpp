// The length limit of the chat formats on the further formats' tab: its field, and the length
// of the chosen format's markup against it, with the colours kept to fit.
#include "design/DesignFields.h"
#include "design/MarkupFit.h"
#include "gui/ElidedLabel.h"
#include "gui/MainWindow.h"

#include "gui/NumberBox.h"
#include <QComboBox>
#include <QLabel>

namespace tintlace {

void MainWindow::createLengthLimit(QWidget* otherPage) {
    auto* caption = new QLabel(tr("最大長："), otherPage);
    caption->setGeometry(6, 54, 50, caption->fontMetrics().height());
    m_maxLengthBox = new NumberBox(otherPage);
    m_maxLengthBox->setObjectName("maxLengthBox");
    m_maxLengthBox->setGeometry(56, 50, 80, 22);
    const DesignField& field = *findDesignField("max-length");
    m_maxLengthBox->setRange(field.low, field.high);
    m_maxLengthBox->setSpecialValueText(tr("なし"));
    m_maxLengthBox->setToolTip(
        tr("チャットの形式をこの長さ（UTF-16の単位数）に収めます。ゲームのチャットは256です"));
    m_lengthLabel = new ElidedLabel(otherPage);
    m_lengthLabel->setObjectName("lengthLabel");
    m_lengthLabel->setGeometry(142, 54, 330, m_lengthLabel->fontMetrics().height());
    // Steps of the number, by its arrows or wheel, are one step of undo.
    connect(m_maxLengthBox, &NumberBox::chosen, this, [this, field = &field](int limit) {
        setDesign(withField(design(), *field, limit), "maxLengthBox");
    });
    connect(m_formatBox, &QComboBox::activated, this, [this] { showLength(); });
}

void MainWindow::showLength() {
    m_maxLengthBox->setValue(design().markup.maxLength);
    // The list's own entry: this is also called from its activation, before the view follows.
    const MarkupFormat format = static_cast<MarkupFormat>(m_formatBox->currentData().toInt());
    if (!markupFormatInfo(format).fitsLength) {
        m_lengthLabel->clear();
        return;
    }
    CharTable table;
    const MarkupFit fit = fitMarkup(format, design(), table);
    const int limit = design().markup.maxLength;
    QString text =
        limit > 0 ? tr("長さ：%1／%2").arg(fit.length).arg(limit) : tr("長さ：%1").arg(fit.length);
    if (!fit.fits)
        text += tr("（1色でも収まりません）");
    else if (fit.colours < fit.designColours)
        text += tr("（%1色中%2色）").arg(fit.designColours).arg(fit.colours);
    m_lengthLabel->setText(text);
}

} // namespace tintlace
