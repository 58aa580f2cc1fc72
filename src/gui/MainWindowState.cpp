// MainWindow: the state's one way of changing, its view in the controls, and the redraw.
#include "design/DesignOutputs.h"
#include "gui/AboutDialog.h"
#include "gui/ColorPanel.h"
#include "gui/ElidedLabel.h"
#include "gui/MainWindow.h"
#include "gui/PreviewImage.h"
#include "gui/Services.h"
#include "gui/TextField.h"
#include "image/TextImage.h"
#include "markup/ContrastReport.h"
#include "render/PictureRender.h"
#include "render/QtText.h"
#include "window-state/StopDisplay.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <variant>

namespace tintlace {

namespace {

// Indexed by static_cast<int>(stop).
const char* const StopNames[3] = {"Left", "Center", "Right"};

// The panel's setColor is reached only when the colour differs.
void setSwatch(ColorPanel* swatch, Color color) {
    if (swatch->color() != color)
        swatch->setColor(color);
}

} // namespace

// update takes the state by move and returns the new state with the effects it asks for. The state
// is stored and shown in the controls before any effect is carried out, so effects such as
// copyPicture and redraw read the new state.
void MainWindow::dispatch(const WindowAction& action) {
    WindowUpdate next = tintlace::update(std::move(m_state), action);
    m_state = std::move(next.state);
    showDesign();
    for (const WindowEffect& effect : next.effects)
        carryOut(effect);
}

// Each effect is matched by its variant alternative; an alternative not listed here does nothing.
void MainWindow::carryOut(const WindowEffect& effect) {
    if (std::holds_alternative<effect::Redraw>(effect)) {
        redraw();
    } else if (std::holds_alternative<effect::Beep>(effect)) {
        m_services.beep();
    } else if (const auto* text = std::get_if<effect::SetClipboardText>(&effect)) {
        m_services.setClipboardText(text->text);
    } else if (std::holds_alternative<effect::CopyPicture>(effect)) {
        copyPicture();
    } else if (const auto* copied = std::get_if<effect::MarkupCopied>(&effect)) {
        const QString name = qtText(userText(markupFormatInfo(copied->format).name));
        // A frame count above zero marks a moving copy and names its frames.
        showStatus(copied->frames > 0
                       ? tr("%1を動きの%2コマでコピーしました（%3バイト）")
                             .arg(name)
                             .arg(copied->frames)
                             .arg(copied->bytes)
                       : tr("%1をコピーしました（%2バイト）").arg(name).arg(copied->bytes));
    } else if (const auto* refused = std::get_if<effect::ChannelValueRefused>(&effect)) {
        showStatus(refused->hexadecimal ? tr("00〜FFの16進数で入力してください")
                                        : tr("0〜255の数で入力してください"));
    }
}

// Pushes the state into every control. Text, swatches, scheme name and stop display are set only
// when they differ from what the control already holds.
void MainWindow::showDesign() {
    const Design& d = m_state.design;
    if (m_textEdit->utf8Text() != d.text)
        m_textEdit->setUtf8Text(d.text);
    const std::vector<std::string>& fonts = m_state.fontEntries;
    // A font entry not in the list leaves the box's selection as it was.
    if (const auto font = std::find(fonts.begin(), fonts.end(), d.fontEntry); font != fonts.end())
        m_fontBox->setCurrentIndex(static_cast<int>(font - fonts.begin()));
    for (int which = 0; which < SwitchCount; ++which)
        m_switches[static_cast<std::size_t>(which)]->setChecked(
            switchOn(m_state, static_cast<Switch>(which)));
    m_patternGroup->button(static_cast<int>(d.pattern))->setChecked(true);
    m_styleGroup->button(static_cast<int>(d.style))->setChecked(true);
    // Size, amount and scale are stored counting from 1 and the boxes count from 0, so size 1 is
    // index 0.
    m_sizeBox->setCurrentIndex(d.size - 1);
    m_amountBox->setCurrentIndex(d.amount - 1);
    // The amount means nothing without a style, so the box is disabled for NoStyle.
    m_amountBox->setEnabled(d.style != StyleKind::NoStyle);
    m_scaleBox->setCurrentIndex(d.picture.scale - 1);
    m_framesBox->setValue(d.animation.frames);
    m_frameMsBox->setValue(d.animation.frameMs);
    m_interpolationBox->setCurrentIndex(static_cast<int>(d.interpolation));
    // Nine sliders: three channels for each of the three stops.
    for (int i = 0; i < 9; ++i)
        m_channelSliders[i]->setValue(stopChannels(d.stops)[i]);
    m_outputTabs->setCurrentIndex(static_cast<int>(m_state.tab));
    setSwatch(m_shadowSwatch, d.picture.shadowColor);
    setSwatch(m_lightEdgeSwatch, d.picture.lightEdgeColor);
    setSwatch(m_darkEdgeSwatch, d.picture.darkEdgeColor);
    m_pictureFormatBox->setCurrentIndex(
        m_pictureFormatBox->findData(static_cast<int>(d.picture.format)));
    m_savePictureButton->setToolTip(quickSaveHint());
    // A listed format that the box does not hold leaves its selection unchanged.
    if (const int listed = m_formatBox->findData(static_cast<int>(m_state.listedFormat));
        listed >= 0)
        m_formatBox->setCurrentIndex(listed);
    if (const QString name = qtText(m_state.schemeName); m_schemeNameBox->currentText() != name)
        m_schemeNameBox->setEditText(name);
    if (m_aboutDialog && m_aboutDialog->stopDisplay() != m_state.stopDisplay)
        m_aboutDialog->setStopDisplay(m_state.stopDisplay);
    // Runs after the format box is set, because showLength reads that box's current entry.
    showLength();
    // The stop panels and value panels show "000" and their names until the first showing.
    if (m_state.started)
        showStops();
    followAnimation();
}

void MainWindow::showStops() {
    const StopDisplayOptions& display = m_state.stopDisplay;
    const StopChannels channels = stopChannels(m_state.design.stops);
    for (Stop stop : {Stop::Left, Stop::Center, Stop::Right}) {
        const Color color = stopColor(m_state.design.stops, stop);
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
                QString::fromStdString(channelText(channels[index], display.hexValues));
            if (m_channelValues[index]->text() != value)
                m_channelValues[index]->setText(value);
        }
    }
}

// Before the start nothing is drawn. Otherwise the character table and contrast line are refreshed
// and the preview is only marked stale; the painting waits for drawPreview.
void MainWindow::redraw() {
    if (!m_state.started)
        return;
    fillCharTable(m_charTable, outputDesign(m_state));
    showContrast();
    ++m_drawCount;
    m_previewStale = true;
    m_previewView->update();
}

// Draws only when marked stale, and clears the mark first. It is const yet changes the canvas, box
// and stale mark, so it can run from paint and from the const getters.
void MainWindow::drawPreview() const {
    if (!m_previewStale)
        return;
    m_previewStale = false;
    // The preview is drawn at the screen's scale, so that it is as sharp as the controls.
    const double scale = devicePixelRatioF();
    // A changed pixel ratio, such as after moving to another screen, needs a new canvas; the view
    // is given its image, since the old canvas is destroyed.
    if (m_canvas->scale() != scale) {
        m_canvas = std::make_unique<QtCanvas>(PreviewImageWidth, PreviewImageHeight, scale);
        m_previewView->setImage(&m_canvas->image());
    }
    const Design design = outputDesign(m_state);
    // Frame 0 reuses the table that redraw filled; any other frame gets its own table built from
    // the design.
    m_textBox = m_frame == 0
                    ? drawDesign(*m_canvas, m_charTable, design, m_state.tab)
                    : drawDesign(*m_canvas, frameCharTableOf(design, m_frame), design, m_state.tab);
    m_canvas->image(); // finishes the painting, so that the image may be shown
    // A box cut at the image's edge holds a text that goes on beyond it.
    const int textRight = isEmptyBox(m_textBox)                  ? 0
                          : m_textBox.right >= PreviewImageWidth ? PreviewImageWidth + 1
                                                                 : m_textBox.right;
    // The picture's width is passed as a function, so the full picture is measured only when the
    // view needs it.
    m_previewView->setTextExtent(textRight, [this] { return pictureWidth(outputDesign(m_state)); });
}

// The animation plays only while it is on, started, visible and not minimised. Otherwise the timer
// stops and frame 0 is shown.
void MainWindow::followAnimation() {
    const AnimationOptions& animation = m_state.design.animation;
    const bool plays = animation.on && m_state.started && isVisible() && !isMinimized();
    if (!plays) {
        m_animationTimer->stop();
        showFrame(0);
        return;
    }
    // An edit keeps the loop going from the frame shown, in the design's new frames.
    showFrame(m_frame % animation.frames);
    // The timer restarts only when it was stopped or its interval changed, so an edit does not
    // restart the frame timing.
    if (!m_animationTimer->isActive() || m_animationTimer->interval() != animation.frameMs)
        m_animationTimer->start(animation.frameMs);
}

// Wraps round: with 4 frames, frame 3 is followed by frame 0.
void MainWindow::showNextFrame() {
    const AnimationOptions& animation = m_state.design.animation;
    if (animation.on)
        showFrame((m_frame + 1) % animation.frames);
}

// Showing the frame already shown asks for no repaint.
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

// Draws first when stale, so the image matches the current state.
const QImage& MainWindow::previewImage() const {
    drawPreview();
    return m_canvas->image();
}

// Characters below 3:1 against the background are listed once each as the report gives them,
// joined by spaces; %n takes their count for the plural.
void MainWindow::showContrast() {
    const std::vector<LowContrastChar> low =
        lowContrastChars(m_charTable, m_state.design.picture.background);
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

// Settings are read before Start, so the stored options are in the state when the first showing
// happens.
void MainWindow::showFirstTime() {
    if (m_useSettingsFile)
        loadSettings();
    dispatch(action::Start{});
}

} // namespace tintlace
