/*
 * Builds the About box: a fixed-size dialog with a settings tab holding the two stop display check
 * boxes, an information tab with a drawn banner, the version text and a link to the help page, and
 * an OK button that accepts. The owner reads and sets the options through stopDisplay and
 * setStopDisplay, and learns of the user's changes through stopDisplayChanged.
 */
#include "gui/AboutDialog.h"
#include "Version.h"

#include "gui/FixedWidthTabs.h"
#include "gui/Services.h"
#include "render/FontSetup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace tintlace {

namespace {

// The banner of the information page: the program's name in its own colours.
QPixmap bannerPicture(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(QColor(0, 0, 128));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = letteringFont(30, true);
    painter.setFont(font);
    const QString name = "TINTLACE";
    // The five colours spread over the letters by i * 5 / length: for the eight letters, indices 0
    // to 7 take colours 0, 0, 1, 1, 2, 3, 3, 4.
    const QColor colors[] = {
        {255, 255, 0}, {128, 255, 127}, {0, 255, 255}, {127, 128, 255}, {254, 1, 255}};
    QFontMetrics metrics(font);
    int x = (width - metrics.horizontalAdvance(name)) / 2;
    // Centres the span from ascent to descent in the height, rather than the full line height.
    const int baseline = (height + metrics.ascent() - metrics.descent()) / 2;
    for (int i = 0; i < name.size(); ++i) {
        const QColor& c = colors[i * 5 / name.size()];
        // Each letter is drawn twice: a grey copy 2 pixels right and down as its shadow, then the
        // coloured letter over it.
        painter.setPen(QColor(64, 64, 64));
        painter.drawText(x + 2, baseline + 2, name.mid(i, 1));
        painter.setPen(c);
        painter.drawText(x, baseline, name.mid(i, 1));
        x += metrics.horizontalAdvance(name.mid(i, 1));
    }
    return pixmap;
}

QLabel* linkLabel(QWidget* parent, const QString& caption, const QString& target,
                  Services& services) {
    auto* label = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(target, caption), parent);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setCursor(Qt::PointingHandCursor);
    // services is captured by reference, so it has to outlive the label; openOrReport gets the
    // label's top-level window along with the link.
    QObject::connect(label, &QLabel::linkActivated, [&services, label](const QString& link) {
        openOrReport(services, label->window(), link);
    });
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent, Services& services, QString helpPage) : QDialog(parent) {
    setWindowTitle("About TINTLACE");
    setFixedSize(297, 277);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* pages = new FixedWidthTabs(this, 100, false);
    pages->setGeometry(0, 0, 297, 241);

    auto* settingsPage = new QWidget;
    auto* displayGroup = new QGroupBox(tr("表示"), settingsPage);
    displayGroup->setGeometry(8, 4, 273, 80);
    // This box is a child of the page, not of the group, so its place is in page coordinates and
    // raise keeps it above the group box it lies over; the second box is placed inside the group.
    m_hexValuesCheck = new QCheckBox(tr("16進表記"), settingsPage);
    m_hexValuesCheck->setObjectName("hexValuesCheck");
    m_hexValuesCheck->move(24, 24);
    m_hexValuesCheck->raise();
    m_colorCodesCheck = new QCheckBox(tr("位置の代わりに色値"), displayGroup);
    m_colorCodesCheck->setObjectName("colorCodesCheck");
    m_colorCodesCheck->move(16, 44);
    // Only the user's clicks announce a change: setStopDisplay announces none.
    for (QCheckBox* option : {m_hexValuesCheck, m_colorCodesCheck})
        connect(option, &QCheckBox::clicked, this, &AboutDialog::stopDisplayChanged);
    pages->addTab(settingsPage, tr("設定"));

    auto* infoPage = new QWidget;
    auto* banner = new QLabel(infoPage);
    banner->setGeometry(8, 8, 273, 60);
    banner->setPixmap(bannerPicture(273, 60));
    auto* about =
        new QLabel(QStringLiteral("TINTLACE " TINTLACE_VERSION "\n") +
                       tr("文字列を一文字ずつ彩色するツール\n\n作者: TINTLACE developers"),
                   infoPage);
    about->setGeometry(8, 74, 273, 70);
    about->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The program's page is its help page; it has no address of its own to write to.
    auto* help = linkLabel(infoPage, tr("ヘルプを開く"), helpPage, services);
    help->setGeometry(8, 150, 273, 20);
    help->setAlignment(Qt::AlignHCenter);
    pages->addTab(infoPage, tr("情報"));

    auto* okButton = new QPushButton("OK", this);
    // 111 = (297 - 75) / 2 centres the button, which sits below the 241-pixel-high tabs.
    okButton->setGeometry(111, 247, 75, 25);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

StopDisplayOptions AboutDialog::stopDisplay() const {
    return {m_hexValuesCheck->isChecked(), m_colorCodesCheck->isChecked()};
}

void AboutDialog::setStopDisplay(const StopDisplayOptions& options) {
    // setChecked emits toggled but not clicked, which is the signal the constructor connected, so
    // no change is announced.
    m_hexValuesCheck->setChecked(options.hexValues);
    m_colorCodesCheck->setChecked(options.colorCodes);
}

} // namespace tintlace
