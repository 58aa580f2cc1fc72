// MainWindow: the design shown in the controls and read back from them, and the redraw.
#include "design/DesignOutputs.h"
#include "gui/AboutDialog.h"
#include "gui/ColorPanel.h"
#include "gui/MainWindow.h"
#include "gui/PreviewImage.h"
#include "gui/StopDisplay.h"
#include "gui/TextField.h"
#include "image/TextImage.h"
#include "markup/ContrastReport.h"
#include "render/PictureRender.h"
#include "render/QtText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace tintlace {

namespace {

const char* const StopNames[3] = {"Left", "Center", "Right"};

void setChecked(QCheckBox* box, bool checked) {
    const QSignalBlocker block(box);
    box->setChecked(checked);
}

void setIndex(QComboBox* box, int index) {
    const QSignalBlocker block(box);
    box->setCurrentIndex(index);
}

void setSwatch(ColorPanel* swatch, Color color) {
    if (swatch->color() != color)
        swatch->setColor(color);
}

} // namespace

void MainWindow::readControls() {
    Design& d = m_design;
    d.text = m_textEdit->utf8Text();
    if (const int font = m_fontBox->currentIndex();
        font >= 0 && font < static_cast<int>(m_fontEntries.size()))
        d.fontEntry = m_fontEntries[static_cast<std::size_t>(font)];
    d.size = m_sizeBox->currentIndex() + 1;
    d.bold = m_boldCheck->isChecked();
    d.italic = m_italicCheck->isChecked();
    d.pattern = static_cast<PatternKind>(std::max(0, m_patternGroup->checkedId()));
    d.style = static_cast<StyleKind>(std::max(0, m_styleGroup->checkedId()));
    d.amount = m_amountBox->currentIndex() + 1;
    for (int i = 0; i < 9; ++i)
        d.channels[i] = m_channelSliders[i]->value();
    d.autoMode = m_autoCenterCheck->isChecked()         ? AutoStopMode::AutoCenter
                 : m_rainbowCheck->isChecked()          ? AutoStopMode::Rainbow
                 : m_rightFollowsLeftCheck->isChecked() ? AutoStopMode::RightFollowsLeft
                                                        : AutoStopMode::None;
    d.tab = static_cast<OutputTab>(m_outputTabs->currentIndex());
    d.interpolation = static_cast<ColorSpace>(m_interpolationBox->currentIndex());
    d.markup.linePerChar = m_linePerCharCheck->isChecked();
    d.markup.finalBreak = m_finalBreakCheck->isChecked();
    d.markup.lowerCaseTags = m_lowerCaseTagsCheck->isChecked();
    d.markup.comment = m_commentCheck->isChecked();
    d.markup.noQuotes = m_noQuotesCheck->isChecked();
    d.markup.usePoints = m_usePointsCheck->isChecked();
    d.picture.shadow = m_shadowCheck->isChecked();
    d.picture.edge = m_edgeCheck->isChecked();
    d.picture.format = m_svgCheck->isChecked()   ? PictureFormat::Svg
                       : m_pngCheck->isChecked() ? PictureFormat::Png
                                                 : PictureFormat::Bmp;
    d.picture.transparent = m_transparentCheck->isChecked();
    d.picture.scale = m_scaleBox->currentIndex() + 1;
}

void MainWindow::showDesign() {
    const Design& d = m_design;
    if (m_textEdit->utf8Text() != d.text) {
        const QSignalBlocker block(m_textEdit);
        m_textEdit->setUtf8Text(d.text);
    }
    const auto font = std::find(m_fontEntries.begin(), m_fontEntries.end(), d.fontEntry);
    if (font != m_fontEntries.end())
        setIndex(m_fontBox, static_cast<int>(font - m_fontEntries.begin()));
    setIndex(m_sizeBox, d.size - 1);
    setChecked(m_boldCheck, d.bold);
    setChecked(m_italicCheck, d.italic);
    m_patternButtons[static_cast<std::size_t>(d.pattern)]->setChecked(true);
    m_styleButtons[static_cast<std::size_t>(d.style)]->setChecked(true);
    setIndex(m_amountBox, d.amount - 1);
    setIndex(m_interpolationBox, static_cast<int>(d.interpolation));
    m_amountBox->setEnabled(d.style != StyleKind::NoStyle);
    for (int i = 0; i < 9; ++i) {
        const QSignalBlocker block(m_channelSliders[i]);
        m_channelSliders[i]->setValue(d.channels[i]);
    }
    setChecked(m_autoCenterCheck, d.autoMode == AutoStopMode::AutoCenter);
    setChecked(m_rainbowCheck, d.autoMode == AutoStopMode::Rainbow);
    setChecked(m_rightFollowsLeftCheck, d.autoMode == AutoStopMode::RightFollowsLeft);
    {
        const QSignalBlocker block(m_outputTabs);
        m_outputTabs->setCurrentIndex(static_cast<int>(d.tab));
    }
    setChecked(m_linePerCharCheck, d.markup.linePerChar);
    setChecked(m_finalBreakCheck, d.markup.finalBreak);
    setChecked(m_lowerCaseTagsCheck, d.markup.lowerCaseTags);
    setChecked(m_commentCheck, d.markup.comment);
    setChecked(m_noQuotesCheck, d.markup.noQuotes);
    setChecked(m_usePointsCheck, d.markup.usePoints);
    setChecked(m_shadowCheck, d.picture.shadow);
    setChecked(m_edgeCheck, d.picture.edge);
    setSwatch(m_shadowSwatch, d.picture.shadowColor);
    setSwatch(m_lightEdgeSwatch, d.picture.lightEdgeColor);
    setSwatch(m_darkEdgeSwatch, d.picture.darkEdgeColor);
    // Under SVG the PNG box keeps its own state: the choice between PNG and BMP.
    if (d.picture.format != PictureFormat::Svg)
        setChecked(m_pngCheck, d.picture.format == PictureFormat::Png);
    setChecked(m_svgCheck, d.picture.format == PictureFormat::Svg);
    setChecked(m_transparentCheck, d.picture.transparent);
    setIndex(m_scaleBox, d.picture.scale - 1);
    // The stop panels and value panels show "000" and their names until the first showing.
    if (m_shown)
        showStops();
}

void MainWindow::showStops() {
    for (int stop = 0; stop < 3; ++stop) {
        const int r = m_design.channels[stop * 3];
        const int g = m_design.channels[stop * 3 + 1];
        const int b = m_design.channels[stop * 3 + 2];
        ColorPanel& panel = *m_stopPanels[stop];
        setSwatch(&panel, makeColor(r, g, b));
        panel.setFontColor(stopIsLight(r, g, b) ? makeColor(0, 0, 0) : makeColor(255, 255, 255));
        const QString caption =
            QString::fromStdString(stopCaption(r, g, b, m_stopDisplay.colorCodes, StopNames[stop]));
        if (panel.text() != caption)
            panel.setText(caption);
        for (int channel = 0; channel < 3; ++channel) {
            const QString value = QString::fromStdString(
                channelText(m_design.channels[stop * 3 + channel], m_stopDisplay.hexValues));
            if (m_channelValues[stop * 3 + channel]->text() != value)
                m_channelValues[stop * 3 + channel]->setText(value);
        }
    }
}

void MainWindow::redraw() {
    if (m_redrawSuspended)
        return;
    m_design = withDerivedStops(m_design);
    showDesign();
    fillCharTable(m_charTable, m_design);
    showContrast();
    ++m_drawCount;
    m_previewStale = true;
    m_previewView->update();
}

void MainWindow::drawPreview() const {
    if (!m_previewStale)
        return;
    m_previewStale = false;
    // The preview is drawn at the screen's scale, so that it is as sharp as the controls.
    const double scale = devicePixelRatioF();
    if (m_canvas->scale() != scale) {
        m_canvas = std::make_unique<QtCanvas>(PreviewImageWidth, PreviewImageHeight, scale);
        m_previewView->setImage(&m_canvas->image());
    }
    m_textBox = drawDesign(*m_canvas, m_charTable, m_design);
    m_canvas->image(); // finishes the painting, so that the image may be shown
}

Rect MainWindow::textBox() const {
    drawPreview();
    return m_textBox;
}

const QImage& MainWindow::previewImage() const {
    drawPreview();
    return m_canvas->image();
}

void MainWindow::showContrast() {
    const std::vector<LowContrastChar> low =
        lowContrastChars(m_charTable, m_design.picture.background);
    if (low.empty()) {
        m_contrastLabel->setText("コントラスト：すべて3:1以上");
        return;
    }
    QString list;
    for (const LowContrastChar& c : low)
        list += (list.isEmpty() ? "" : " ") + qtText(c.ch);
    m_contrastLabel->setText(
        QStringLiteral("コントラスト3:1未満：%1文字（%2）").arg(low.size()).arg(list));
}

void MainWindow::setDesign(const Design& design) {
    m_design = design;
    m_design.text = fittedText(m_design.text);
    showAndRedraw();
}

void MainWindow::showAndRedraw() {
    // redraw() shows the design itself; before the first showing it only returns.
    if (m_redrawSuspended)
        showDesign();
    else
        redraw();
}

void MainWindow::onLookChanged() {
    readControls();
    redraw();
}

void MainWindow::onOptionChanged() {
    readControls();
}

void MainWindow::showFirstTime() {
    m_shown = true;
    if (m_useSettingsFile)
        loadSettings();
    m_redrawSuspended = false;
    redraw();
}

} // namespace tintlace
