#pragma once
// The main window. It keeps one Design, the plain value that decides every output, and the
// WindowState beside it, and shows both in its controls:
//
//   user changes one control -> handler reads that control -> pure edit (DesignEdits.h)
//     -> setDesign(): history step -> settledDesign -> redraw()
//   redraw(): showDesign() -> fillCharTable() -> preview drawn when it is next painted
//   animation on: a timer steps the preview's frame (frameCharTableOf) while the window shows
//   outputs: buildMarkup(format, m_design), renderPicture(m_design): the design alone
//
// showDesign() is the one view of the state: it writes every control with its signals
// blocked. No handler reads a control other than the one that changed. Undo and redo step
// through the designs shown (DesignHistory.h). The members are defined in several files by
// concern (layout, state and redraw, colour stops, markup, schemes, settings, picture, About
// box).
#include "design/Design.h"
#include "design/DesignHistory.h"
#include "design/MarkupFormats.h"
#include "gui/StopDisplay.h"
#include "gui/WindowState.h"
#include "image/Rect.h"
#include "platform/Bitmap.h"
#include "render/QtCanvas.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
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

    // Handlers of the user's actions.
    // A value typed into the value panel of one channel (0 red, 1 green, 2 blue) of a stop, in
    // the display's base.
    void enterChannelValue(Stop stop, int channel, const QString& typed);
    void chooseStopColor(Stop stop);
    // Opens the colour dialog for one colour of the picture (&PictureOptions::background, ...).
    void choosePictureColor(Color PictureOptions::*color);
    void exchangeStops();
    // The output tab the user chose: it decides how the preview draws.
    void showTab(OutputTab tab);
    // One step back or forward through the designs shown; nothing when there is none.
    void undo();
    void redo();
    void copyMarkup(MarkupFormat format);
    void copyHtml() { copyMarkup(MarkupFormat::Html); }
    void copyCss() { copyMarkup(MarkupFormat::StyleSheet); }
    // Copies the format chosen in the list of further formats.
    void copyListedFormat();
    // Shows a short message in the status line for a few seconds.
    void showStatus(const QString& message);
    void saveScheme();
    void deleteScheme();
    void loadNamedScheme();
    void showAbout();
    void openHelp();
    // Writes the picture to the desktop under a free name made from the text.
    void savePicture();
    // Writes the picture where the user chooses in the file dialog, in the format of the type
    // chosen there (or of the name's extension).
    void savePictureAs();
    // Copies the output of the tab shown: its markup, or the picture.
    void copyCurrentOutput();
    void copyPicture();
    // Steps the playing preview to the next frame of the animation: the timer's handler.
    void showNextFrame();

    // Fills the scheme name box from the scheme folder, keeping the typed name.
    void refreshSchemeList();
    // Watches the scheme folder (or, while it is missing, the folder that will hold it), so
    // that the name box follows schemes added or removed elsewhere.
    void followSchemeFolder();
    // Loads the scheme file at `path` (UTF-8) into the design and redraws: one step of undo.
    // When a line of the file fails, what was loaded before it stays and the error is raised.
    void loadScheme(const std::string& path);
    // Replaces the design (its automatic stops applied), shows it and redraws once: one step
    // of undo, unless it continues the gesture of the same non-empty key (DesignHistory.h).
    // A design equal to the one shown changes nothing.
    void setDesign(const Design& design, const std::string& gesture = {});
    // The one redraw: returns at once while redrawing is suspended.
    void redraw();
    // Runs a handler so that an exception it raises is shown in one error box and the
    // program goes on; no exception ever reaches Qt's event loop.
    void guarded(const std::function<void()>& handler);

    const Design& design() const { return m_design; }
    const DesignHistory& history() const { return m_history; }
    const CharTable& charTable() const { return m_charTable; }
    // Where the last redraw drew the text in the preview image.
    Rect textBox() const;
    // The text box as far as it lies inside the preview image: the picture the export writes.
    Rect pictureBox() const;
    // The preview as drawn, at the screen's device pixel ratio.
    const QImage& previewImage() const;
    // The frame of the animation the preview shows: 0, the still, while it does not play.
    int previewFrame() const { return m_frame; }
    // True from creation until the first showing has finished.
    bool redrawSuspended() const { return m_redrawSuspended; }
    // How many times redraw() has drawn.
    int drawCount() const { return m_drawCount; }
    const std::string& settingsDir() const { return m_settingsDir; }
    const std::string& schemeDir() const { return m_schemeDir; }
    const StopDisplayOptions& stopDisplay() const { return m_view.stopDisplay; }
    void setStopDisplay(const StopDisplayOptions& options);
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
    void fillFontList();
    // Every control set from m_design and m_view, without firing their handlers; the stops too.
    void showDesign();
    void showStops();
    // Shows the design and redraws; before the first showing it only shows it.
    void showAndRedraw();
    // Shows a design of the history.
    void showStep(Design step);
    std::optional<std::string> fontEntryFor(const std::string& bareName) const;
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
    bool m_shown = false;
    bool m_redrawSuspended = true;
    int m_drawCount = 0;

    Design m_design;
    WindowState m_view;
    int m_dragNumber = 0; // counts the drags of the channel sliders, so each is a step of undo
    DesignHistory m_history;
    CharTable m_charTable;
    mutable Rect m_textBox;
    mutable bool m_previewStale = false;        // the preview does not show the last redraw yet
    int m_frame = 0;                            // the animation's frame the preview shows
    mutable std::unique_ptr<QtCanvas> m_canvas; // at the screen's device pixel ratio
    std::vector<std::string> m_fontEntries;     // CP932, in list order
    std::unique_ptr<AboutDialog> m_aboutDialog;

    // Controls, in reading order.
    QLabel* m_titleBanner;
    QToolButton* m_saveSchemeButton;
    QToolButton* m_deleteSchemeButton;
    QComboBox* m_schemeNameBox;
    QToolButton* m_aboutButton;
    QToolButton* m_helpButton;
    TextField* m_textEdit;
    QCheckBox* m_keepTextCheck;
    QComboBox* m_fontBox;
    QComboBox* m_sizeBox;
    QCheckBox* m_boldCheck;
    QCheckBox* m_italicCheck;
    QPushButton* m_backgroundButton;
    std::array<QToolButton*, 4> m_patternButtons;
    std::array<QToolButton*, 6> m_styleButtons;
    QButtonGroup* m_patternGroup;
    QButtonGroup* m_styleGroup;
    QComboBox* m_amountBox;
    QWidget* m_previewFrame;
    PreviewImage* m_previewView;
    std::array<ColorPanel*, 3> m_stopPanels;
    std::array<QScrollBar*, 9> m_channelSliders;
    std::array<ColorPanel*, 9> m_channelValues;
    QCheckBox* m_autoCenterCheck;
    QCheckBox* m_rainbowCheck;
    QCheckBox* m_rightFollowsLeftCheck;
    QPushButton* m_exchangeButton;
    QTabWidget* m_outputTabs;
    QCheckBox* m_linePerCharCheck;
    QCheckBox* m_finalBreakCheck;
    QCheckBox* m_lowerCaseTagsCheck;
    QCheckBox* m_commentCheck;
    QCheckBox* m_noQuotesCheck;
    QPushButton* m_copyHtmlButton;
    QCheckBox* m_usePointsCheck;
    QPushButton* m_copyCssButton;
    QCheckBox* m_shadowCheck;
    ColorPanel* m_shadowSwatch;
    QPushButton* m_shadowColorButton;
    QCheckBox* m_edgeCheck;
    ColorPanel* m_lightEdgeSwatch;
    QPushButton* m_lightEdgeButton;
    ColorPanel* m_darkEdgeSwatch;
    QPushButton* m_darkEdgeButton;
    QComboBox* m_scaleBox;
    QCheckBox* m_transparentCheck;
    QComboBox* m_pictureFormatBox;
    QPushButton* m_saveAsButton;
    QToolButton* m_savePictureButton;
    QToolButton* m_copyPictureButton;
    QToolButton* m_playButton; // its menu holds the frames and the time of each
    QSpinBox* m_framesBox;
    QSpinBox* m_frameMsBox;
    QTimer* m_animationTimer;
    QComboBox* m_formatBox;
    ElidedLabel* m_contrastLabel;
    QSpinBox* m_maxLengthBox;
    ElidedLabel* m_lengthLabel;
    QPushButton* m_copyFormatButton;
    QComboBox* m_interpolationBox;
    ElidedLabel* m_statusLine;
    QTimer* m_statusTimer;
    QFileSystemWatcher* m_schemeWatcher;
};

} // namespace tintlace
