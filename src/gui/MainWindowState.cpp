// MainWindow: the state shown in the controls, its changes, undo, and the redraw.
#include "design/DesignEdits.h"
#include "design/DesignOutputs.h"
#include "gui/AboutDialog.h"
#include "gui/ColorPanel.h"
#include "gui/ElidedLabel.h"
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
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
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

void setNumber(QSpinBox* box, int value) {
    const QSignalBlocker block(box);
    box->setValue(value);
}

void setSwatch(ColorPanel* swatch, Color color) {
    if (swatch->color() != color)
        swatch->setColor(color);
}

} // namespace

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
        m_outputTabs->setCurrentIndex(static_cast<int>(m_view.tab));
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
    setIndex(m_pictureFormatBox, m_pictureFormatBox->findData(static_cast<int>(d.picture.format)));
    m_savePictureButton->setToolTip(quickSaveHint());
    setChecked(m_transparentCheck, d.picture.transparent);
    setIndex(m_scaleBox, d.picture.scale - 1);
    {
        const QSignalBlocker block(m_playButton);
        m_playButton->setChecked(d.animation.on);
    }
    setNumber(m_framesBox, d.animation.frames);
    setNumber(m_frameMsBox, d.animation.frameMs);
    setChecked(m_keepTextCheck, m_view.keepText);
    if (const int listed = m_formatBox->findData(static_cast<int>(m_view.listedFormat));
        listed >= 0)
        setIndex(m_formatBox, listed);
    showLength();
    // The stop panels and value panels show "000" and their names until the first showing.
    if (m_shown)
        showStops();
    followAnimation();
}

void MainWindow::showStops() {
    const StopDisplayOptions& display = m_view.stopDisplay;
    for (Stop stop : {Stop::Left, Stop::Center, Stop::Right}) {
        const Color color = stopColor(m_design.channels, stop);
        const int r = colorRed(color), g = colorGreen(color), b = colorBlue(color);
        ColorPanel& panel = *m_stopPanels[static_cast<std::size_t>(stop)];
        setSwatch(&panel, color);
        panel.setFontColor(stopIsLight(r, g, b) ? makeColor(0, 0, 0) : makeColor(255, 255, 255));
        const QString caption = QString::fromStdString(
            stopCaption(r, g, b, display.colorCodes, StopNames[static_cast<int>(stop)]));
        if (panel.text() != caption)
            panel.setText(caption);
        for (int channel = 0; channel < 3; ++channel) {
            const int index = channelIndex(stop, channel);
            const QString value =
                QString::fromStdString(channelText(m_design.channels[index], display.hexValues));
            if (m_channelValues[index]->text() != value)
                m_channelValues[index]->setText(value);
        }
    }
}

void MainWindow::redraw() {
    if (m_redrawSuspended)
        return;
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
    m_textBox = m_frame == 0 ? drawDesign(*m_canvas, m_charTable, m_design, m_view.tab)
                             : drawDesign(*m_canvas, frameCharTableOf(m_design, m_frame), m_design,
                                          m_view.tab);
    m_canvas->image(); // finishes the painting, so that the image may be shown
    // A box cut at the image's edge holds a text that goes on beyond it.
    const int textRight = isEmptyBox(m_textBox)                  ? 0
                          : m_textBox.right >= PreviewImageWidth ? PreviewImageWidth + 1
                                                                 : m_textBox.right;
    m_previewView->setTextExtent(textRight, [this] { return pictureWidth(m_design); });
}

void MainWindow::followAnimation() {
    const AnimationOptions& animation = m_design.animation;
    const bool plays = animation.on && !m_redrawSuspended && isVisible() && !isMinimized();
    if (!plays) {
        m_animationTimer->stop();
        showFrame(0);
        return;
    }
    // An edit keeps the loop going from the frame shown, in the design's new frames.
    showFrame(m_frame % animation.frames);
    if (!m_animationTimer->isActive() || m_animationTimer->interval() != animation.frameMs)
        m_animationTimer->start(animation.frameMs);
}

void MainWindow::showNextFrame() {
    if (m_design.animation.on)
        showFrame((m_frame + 1) % m_design.animation.frames);
}

void MainWindow::showFrame(int frame) {
    if (frame == m_frame)
        return;
    m_frame = frame;
    m_previewStale = true;
    m_previewView->update();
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
        m_contrastLabel->setText(tr("コントラスト：すべて3:1以上"));
        return;
    }
    QString list;
    for (const LowContrastChar& c : low)
        list += (list.isEmpty() ? "" : " ") + qtText(c.ch);
    m_contrastLabel->setText(
        tr("コントラスト3:1未満：%n文字（%1）", nullptr, static_cast<int>(low.size())).arg(list));
}

void MainWindow::setDesign(const Design& design, const std::string& gesture) {
    Design next = settledDesign(withText(design, design.text));
    if (next == m_design) {
        // Nothing changed, but a control may still show what the user left in it (a value
        // typed out of range, a check box of a mode that stays off).
        showDesign();
        return;
    }
    if (m_shown)
        m_history.record(m_design, gesture);
    const bool redrawn = !previewsAlike(m_design, next);
    m_design = std::move(next);
    if (redrawn)
        showAndRedraw();
    else
        showDesign();
}

void MainWindow::undo() {
    if (std::optional<Design> previous = m_history.undo(m_design))
        showStep(std::move(*previous));
}

void MainWindow::redo() {
    if (std::optional<Design> next = m_history.redo(m_design))
        showStep(std::move(*next));
}

void MainWindow::showStep(Design step) {
    // An empty text reads what the last text shown left, whichever step that was.
    step.emptyTextCssSize = m_design.emptyTextCssSize;
    m_design = settledDesign(std::move(step));
    showAndRedraw();
}

void MainWindow::showTab(OutputTab tab) {
    m_view.tab = tab;
    redraw();
}

void MainWindow::showAndRedraw() {
    // redraw() shows the design itself; before the first showing it only returns.
    if (m_redrawSuspended)
        showDesign();
    else
        redraw();
}

void MainWindow::showFirstTime() {
    m_shown = true;
    if (m_useSettingsFile)
        loadSettings();
    m_redrawSuspended = false;
    m_design = settledDesign(m_design);
    redraw();
}

} // namespace tintlace
