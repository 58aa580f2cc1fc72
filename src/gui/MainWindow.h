#pragma once
// The main window: a view of one WindowState (window-state/WindowState.h), the plain value that
// holds the design, the window's own choices and the history of designs for undo:
//
//   a signal that only the user fires -> handler -> WindowAction -> dispatch():
//     update(state, action) -> (state, effects) -> showDesign() -> carry out each effect
//   effect Redraw: fillCharTable -> preview drawn when it is next painted
//   animation on: a timer steps the preview's frame (frameCharTableOf) while the window shows
//   outputs: the design as the state gives it (outputDesign), nothing else
//
// showDesign() writes every control from the state. Since the handlers listen only to signals
// that the user's acts fire (clicked, activated, textEdited, a slider's actionTriggered, a
// number box's steps and entries), writing a control fires none of them. The members are
// defined in several files by concern (layout, state and redraw, colour stops, markup,
// schemes, settings, picture, About box).
#include "image/Rect.h"
#include "platform/Bitmap.h"
#include "render/QtCanvas.h"
#include "window-state/WindowUpdate.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QFileSystemWatcher;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTimer;
class QTabWidget;
class QToolButton;

namespace tintlace {

class AboutDialog;
class ColorPanel;
class ElidedLabel;
class NumberBox;
class PreviewImage;
class TextField;
class Services;
struct DataFolders;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // `folders` holds the settings file and the schemes (store/DataDir.h).
    // `useSettingsFile` is false where no settings file may be read or written.
    MainWindow(Services& services, const DataFolders& folders, bool useSettingsFile = true);
    ~MainWindow() override;

    // The first showing: loads the settings, shows the design and draws the first preview.
    // Runs from the first showEvent; tests call it directly.
    void showFirstTime();
    // Writes the settings file; runs when the window closes.
    void saveSettingsOnClose();

    // The one way the state changes: the action applied by the update step, the new state
    // shown, its effects carried out.
    void dispatch(const WindowAction& action);

    // Handlers of the user's actions.
    // A value typed into the value panel of one channel (0 red, 1 green, 2 blue) of a stop, in
    // the display's base.
    void enterChannelValue(Stop stop, int channel, const QString& typed);
    void chooseStopColor(Stop stop);
    // Opens the colour dialog for one colour of the picture (&PictureOptions::background, ...).
    void choosePictureColor(Color PictureOptions::*color);
    void exchangeStops();
    // One step back or forward through the designs shown; nothing when there is none.
    void undo() { dispatch(action::Undo{}); }
    void redo() { dispatch(action::Redo{}); }
    void copyMarkup(MarkupFormat format) { dispatch(action::CopyMarkup{format}); }
    void copyHtml() { copyMarkup(MarkupFormat::Html); }
    void copyCss() { copyMarkup(MarkupFormat::StyleSheet); }
    // Copies the format chosen in the list of further formats.
    void copyListedFormat() { copyMarkup(m_state.listedFormat); }
    // Copies the output of the tab shown: its markup, or the picture.
    void copyCurrentOutput() { dispatch(action::CopyCurrentOutput{}); }
    // Shows a short message in the status line for a few seconds.
    void showStatus(const QString& message);
    void saveScheme();
    void deleteScheme();
    // Loads the scheme named in the scheme box, when there is one of that name.
    void loadNamedScheme();
    void showAbout();
    void openHelp();
    // Writes the picture to the desktop under a free name made from the text.
    void savePicture();
    // Writes the picture where the user chooses in the file dialog, in the format of the type
    // chosen there (or of the name's extension).
    void savePictureAs();
    void copyPicture();
    // Steps the playing preview to the next frame of the animation: the timer's handler.
    void showNextFrame();

    // Fills the scheme name box from the scheme folder, keeping the name of the state.
    void refreshSchemeList();
    // Watches the scheme folder (or, while it is missing, the folder that will hold it), so
    // that the name box follows schemes added or removed elsewhere.
    void followSchemeFolder();
    // Loads the scheme file at `path` (UTF-8) into the design and redraws: one step of undo.
    // A file that cannot be read or is damaged raises its error and changes nothing.
    void loadScheme(const std::string& path);
    // Replaces the design (its automatic stops applied), shows it and redraws once: one step
    // of undo, unless it continues the gesture of the same non-empty key (DesignHistory.h).
    // A design equal to the one shown changes nothing.
    void setDesign(const Design& design, const std::string& gesture = {}) {
        dispatch(action::ReplaceDesign{design, gesture});
    }
    // Draws the character table and the preview again; returns at once before the first
    // showing.
    void redraw();
    // Runs a handler so that an exception it raises is shown in one error box and the
    // program goes on; no exception ever reaches Qt's event loop.
    void guarded(const std::function<void()>& handler);

    const Design& design() const { return m_state.design; }
    const DesignHistory& history() const { return m_state.history; }
    const CharTable& charTable() const { return m_charTable; }
    // Where the last redraw drew the text in the preview image.
    Rect textBox() const;
    // The text box as far as it lies inside the preview image: the picture the export writes.
    Rect pictureBox() const;
    // The preview as drawn, at the screen's device pixel ratio.
    const QImage& previewImage() const;
    // The frame of the animation the preview shows: 0, the still, while it does not play.
    int previewFrame() const { return m_frame; }
    // True from creation until the first showing has started.
    bool redrawSuspended() const { return !m_state.started; }
    // How many times redraw() has drawn.
    int drawCount() const { return m_drawCount; }
    const std::string& settingsDir() const { return m_settingsDir; }
    const std::string& schemeDir() const { return m_schemeDir; }
    const StopDisplayOptions& stopDisplay() const { return m_state.stopDisplay; }
    void setStopDisplay(const StopDisplayOptions& options) {
        dispatch(action::SetStopDisplay{options});
    }
    // The About box, created on first use.
    AboutDialog& aboutDialog();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    // The play switch of the graphic tab, with the frames and their time in its menu.
    void createAnimationControls(QWidget* graphicPage);
    // Puts the controls into the window's layout, which lets the window grow.
    void layOutControls();
    void connectHandlers();
    void connectStops();
    void fillFontList();
    // Every control set from the state: the one view of it. The stops too, once shown.
    void showDesign();
    void showStops();
    // Carries out one effect of the update step.
    void carryOut(const WindowEffect& effect);
    // The characters that read badly on the background, shown on the further formats' tab.
    void showContrast();
    // The length limit of the chat formats and the length of the chosen format's markup
    // (MainWindowLength.cpp).
    void createLengthLimit(QWidget* otherPage);
    void showLength();
    // Draws the preview of the last redraw, when it has not been drawn yet. The preview is
    // drawn when it is about to be painted (or read), so that the window is mapped before
    // the first one is drawn, and changes that come faster than the screen shows them are
    // drawn once.
    void drawPreview() const;
    // Plays the preview while the animation is on and the window is seen (shown, not
    // minimised), at the design's pace and from the frame it shows; otherwise stops it on the
    // still.
    void followAnimation();
    // Shows frame `frame` of the animation in the preview when it shows another.
    void showFrame(int frame);
    // Writes the picture of the design in `format` to `path`; false (after saying so) when the
    // text makes no picture.
    bool writePictureFile(const std::string& path, PictureFormat format);
    // The quick save button's tool tip, naming the format set.
    QString quickSaveHint() const;
    // What a saved or copied picture adds to its message: that the format chosen keeps an
    // animation still. Empty when the picture moves or the animation is off.
    QString stillPictureNote(PictureFormat format) const;
    void loadSettings();
    void saveSettings();

    Services& m_services;
    std::string m_settingsDir;
    std::string m_schemeDir;
    bool m_useSettingsFile;

    WindowState m_state;
    int m_dragNumber = 0; // counts the drags of the channel sliders: each is one step of undo
    int m_drawCount = 0;
    CharTable m_charTable;
    mutable Rect m_textBox;
    mutable bool m_previewStale = false;        // the preview does not show the last redraw yet
    int m_frame = 0;                            // the animation's frame the preview shows
    mutable std::unique_ptr<QtCanvas> m_canvas; // at the screen's device pixel ratio
    std::unique_ptr<AboutDialog> m_aboutDialog;

    // Controls, in reading order; the buttons that only act are not kept.
    QComboBox* m_schemeNameBox;
    TextField* m_textEdit;
    QComboBox* m_fontBox;
    QComboBox* m_sizeBox;
    std::array<QAbstractButton*, SwitchCount> m_switches; // by Switch
    QButtonGroup* m_patternGroup;
    QButtonGroup* m_styleGroup;
    QComboBox* m_amountBox;
    QWidget* m_previewFrame;
    PreviewImage* m_previewView;
    std::array<ColorPanel*, 3> m_stopPanels;
    std::array<QScrollBar*, 9> m_channelSliders;
    std::array<ColorPanel*, 9> m_channelValues;
    QComboBox* m_interpolationBox;
    QTabWidget* m_outputTabs;
    ColorPanel* m_shadowSwatch;
    ColorPanel* m_lightEdgeSwatch;
    ColorPanel* m_darkEdgeSwatch;
    QComboBox* m_scaleBox;
    QComboBox* m_pictureFormatBox;
    QToolButton* m_savePictureButton;
    QSpinBox* m_framesBox;
    QSpinBox* m_frameMsBox;
    QTimer* m_animationTimer;
    QComboBox* m_formatBox;
    ElidedLabel* m_contrastLabel;
    NumberBox* m_maxLengthBox;
    ElidedLabel* m_lengthLabel;
    ElidedLabel* m_statusLine;
    QTimer* m_statusTimer;
    QFileSystemWatcher* m_schemeWatcher;
};

} // namespace tintlace
