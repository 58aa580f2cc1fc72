// MainWindow: creation of the controls, their places, and their handlers.
#include "Version.h"
#include "design/DesignFields.h"
#include "design/PictureFiles.h"
#include "gui/AboutDialog.h"
#include "gui/AnchorLayout.h"
#include "gui/ButtonIcons.h"
#include "gui/ChannelSlider.h"
#include "gui/ColorPanel.h"
#include "gui/ElidedLabel.h"
#include "gui/FixedWidthTabs.h"
#include "gui/MainWindow.h"
#include "gui/NumberBox.h"
#include "gui/PreviewImage.h"
#include "gui/Services.h"
#include "gui/SpeedButton.h"
#include "gui/TextField.h"
#include "gui/UndoKeys.h"
#include "image/TextImage.h"
#include "markup/FontNames.h"
#include "render/FontList.h"
#include "render/FontSetup.h"
#include "render/QtText.h"
#include "store/DataDir.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileSystemWatcher>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>
#include <type_traits>
#include <utility>
#include <vector>

namespace tintlace {

namespace {

// The window as drawn: its smallest size, with the status line below the tabs.
constexpr QSize MinimumSize(489, 428);

// Gives a control its role as object name, so that it can be found by it (tests, styles).
template <class Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Labels and check boxes reach from x to `right`, where the next control of their row begins,
// and are as tall as Qt makes one line of them. Sized from their captions instead, each would
// have its caption laid out before the window first shows, and again to draw it.
QLabel* label(QWidget* parent, const QString& text, int x, int y, int right) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, right - x, l->fontMetrics().height());
    return l;
}

// The height of a check box of one line in `box`'s font, measured on one letter as Qt measures
// a caption.
int oneLineHeight(const QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = QStringLiteral("M");
    const QSize text =
        box->style()
            ->itemTextRect(box->fontMetrics(), QRect(), Qt::TextShowMnemonic, false, option.text)
            .size();
    return box->style()->sizeFromContents(QStyle::CT_CheckBox, &option, text, box).height();
}

QCheckBox* checkBox(QWidget* parent, const QString& text, int x, int y, int right,
                    bool checked = false) {
    auto* box = new QCheckBox(text, parent);
    box->setGeometry(x, y, right - x, oneLineHeight(box));
    box->setChecked(checked);
    return box;
}

QPushButton* button(QWidget* parent, const QString& text, int x, int y, int w, int h) {
    auto* b = new QPushButton(text, parent);
    b->setGeometry(x, y, w, h);
    return b;
}

QToolButton* speedButton(QWidget* parent, int x, int y, int w, int h, const QString& hint) {
    auto* b = new SpeedButton(parent);
    b->setGeometry(x, y, w, h);
    b->setToolTip(hint);
    b->setIconSize(QSize(w - 4, h - 4));
    return b;
}

QComboBox* digitList(QWidget* parent, int last, int x, int y, const QString& hint) {
    auto* box = new QComboBox(parent);
    for (int i = 1; i <= last; ++i)
        box->addItem(QString::number(i));
    box->setGeometry(x, y, 44, 22);
    box->setToolTip(hint);
    return box;
}

} // namespace

MainWindow::MainWindow(Services& services, const DataFolders& folders, bool useSettingsFile)
    : m_services(services), m_settingsDir(folders.settingsDir), m_schemeDir(folders.schemeDir),
      m_useSettingsFile(useSettingsFile) {
    setWindowTitle("TINTLACE");
    setWindowFlags(Qt::Window);
    // The lists that drop down from the combo boxes are windows of their own; they take the
    // window's font too.
    setAttribute(Qt::WA_WindowPropagation);
    setFont(windowFont());

    createControls();
    layOutControls();
    fillFontList();
    m_state.schemeName = "新規配色";
    refreshSchemeList();
    m_schemeWatcher = new QFileSystemWatcher(this);
    followSchemeFolder();
    showDesign();
    connectHandlers();
    m_textEdit->setFocus(); // the first key typed goes to the text
}

MainWindow::~MainWindow() = default;

void MainWindow::layOutControls() {
    // The window as drawn is its smallest size; what it gains goes to the text field, the
    // preview (up to the preview image's width), the tabs and the status line.
    struct Growth {
        const char* name;
        unsigned anchors;
    };
    const Growth growths[] = {
        {"titleBanner", AnchorLeft | AnchorTop | AnchorRight},
        {"aboutButton", AnchorTop | AnchorRight},
        {"helpButton", AnchorTop | AnchorRight},
        {"textEdit", AnchorLeft | AnchorTop | AnchorRight},
        {"keepTextCheck", AnchorTop | AnchorRight},
        {"previewFrame", AnchorLeft | AnchorTop | AnchorRight},
        {"previewBevel", AnchorLeft | AnchorTop | AnchorRight},
        {"outputTabs", AnchorLeft | AnchorTop | AnchorRight | AnchorBottom},
        {"statusLine", AnchorLeft | AnchorRight | AnchorBottom},
    };
    auto* layout = new AnchorLayout(this, MinimumSize); // owned by the window
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        unsigned anchors = AnchorLeftTop;
        for (const Growth& growth : growths)
            if (control->objectName() == QLatin1String(growth.name))
                anchors = growth.anchors;
        layout->add(control, control->geometry(), anchors);
    }
    auto* previewLayout = new AnchorLayout(m_previewFrame, m_previewFrame->size());
    previewLayout->add(m_previewView, m_previewView->geometry(),
                       AnchorLeft | AnchorTop | AnchorRight);
    setMinimumSize(MinimumSize);
    resize(MinimumSize);
}

void MainWindow::fillFontList() {
    m_state.fontEntries = installedFontList();
    // The entry that names no font is the program's own and reads in the user's language; the
    // design keeps it as it is, since the files and the markup hold it so.
    for (const std::string& entry : m_state.fontEntries)
        m_fontBox->addItem(entry == noFontEntry() ? tr("（種類を指定しない）") : qtText(entry));
}

void MainWindow::createControls() {
    const auto sw = [this](Switch which) -> QAbstractButton*& {
        return m_switches[static_cast<std::size_t>(which)];
    };
    std::array<QToolButton*, 4> patternButtons;
    std::array<QToolButton*, 6> styleButtons;
    // Title band.
    auto* titleBanner = named(
        new QLabel(QStringLiteral("TINTLACE " TINTLACE_VERSION "     "), this), "titleBanner");
    titleBanner->setGeometry(0, 0, 489, 36);
    titleBanner->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    titleBanner->setContentsMargins(0, 0, 48, 0); // room for the two buttons at the right end
    titleBanner->setFont(letteringFont(21, true));
    QPalette bannerColors = titleBanner->palette();
    bannerColors.setColor(QPalette::Window, QColor(0, 0, 128));
    bannerColors.setColor(QPalette::WindowText, Qt::white);
    titleBanner->setPalette(bannerColors);
    titleBanner->setAutoFillBackground(true);
    auto* saveSchemeButton =
        named(speedButton(this, 6, 6, 24, 24, tr("現在の配色を保存します（Ctrl+Shift+S）")),
              "saveSchemeButton");
    auto* deleteSchemeButton =
        named(speedButton(this, 32, 6, 24, 24, tr("現在の配色を削除します")), "deleteSchemeButton");
    m_schemeNameBox = named(new QComboBox(this), "schemeNameBox");
    m_schemeNameBox->setEditable(true);
    m_schemeNameBox->setInsertPolicy(QComboBox::NoInsert);
    // No inline completion: typing "a" must load the scheme "a", not complete it to "ab".
    m_schemeNameBox->setCompleter(nullptr);
    m_schemeNameBox->setGeometry(60, 7, 150, 22);
    m_schemeNameBox->setToolTip(tr("配色設定ファイル名です"));
    auto* aboutButton =
        named(speedButton(this, 438, 8, 20, 20, tr("詳細情報の表示")), "aboutButton");
    auto* helpButton =
        named(speedButton(this, 460, 8, 20, 20, tr("ヘルプの表示（F1）")), "helpButton");
    saveSchemeButton->setIcon(toolIcon(ToolIcon::SaveScheme));
    deleteSchemeButton->setIcon(toolIcon(ToolIcon::DeleteScheme));
    aboutButton->setIcon(toolIcon(ToolIcon::About));
    helpButton->setIcon(toolIcon(ToolIcon::Help));

    // Text and font.
    label(this, tr("表示する文字列："), 8, 42, 420);
    m_textEdit = named(new TextField(this), "textEdit");
    m_textEdit->setGeometry(8, 58, 412, 22);
    sw(Switch::KeepText) = named(checkBox(this, tr("固定"), 428, 60, 481), "keepTextCheck");
    sw(Switch::KeepText)->setToolTip(tr("文字の設定をロードしません"));
    label(this, tr("フォント設定："), 8, 86, 204);
    m_fontBox = named(new QComboBox(this), "fontBox");
    m_fontBox->setGeometry(8, 102, 196, 22);
    m_fontBox->setMaxVisibleItems(15);
    m_sizeBox = named(digitList(this, 7, 210, 102, tr("文字の大きさ")), "sizeBox");
    sw(Switch::Bold) = named(checkBox(this, tr("太字"), 262, 105, 312), "boldCheck");
    sw(Switch::Italic) = named(checkBox(this, tr("斜体"), 312, 105, 374), "italicCheck");
    auto* backgroundButton =
        named(button(this, tr("背景色設定"), 374, 101, 107, 24), "backgroundButton");
    backgroundButton->setToolTip(tr("背景色を変更します"));

    // Pattern and style.
    label(this, tr("パターン："), 8, 136, 64)->setToolTip(tr("彩色パターンを決定します"));
    const char* patternHints[] = {QT_TR_NOOP("グラデーション"), QT_TR_NOOP("インパクト"),
                                  QT_TR_NOOP("３色ネオン"), QT_TR_NOOP("２色ネオン")};
    m_patternGroup = named(new QButtonGroup(this), "patternGroup");
    for (int i = 0; i < 4; ++i) {
        patternButtons[i] = speedButton(this, 64 + i * 27, 130, 26, 26, tr(patternHints[i]));
        patternButtons[i]->setObjectName(QStringLiteral("patternButton%1").arg(i));
        patternButtons[i]->setCheckable(true);
        patternButtons[i]->setIcon(patternIcon(static_cast<PatternKind>(i)));
        m_patternGroup->addButton(patternButtons[i], i);
    }
    label(this, tr("スタイル："), 182, 136, 236)->setToolTip(tr("スタイルを決定します"));
    const char* styleHints[] = {QT_TR_NOOP("スタイルなし"), QT_TR_NOOP("インパクト"),
                                QT_TR_NOOP("スモール"),     QT_TR_NOOP("ビッグ"),
                                QT_TR_NOOP("ワイド"),       QT_TR_NOOP("トップ")};
    m_styleGroup = named(new QButtonGroup(this), "styleGroup");
    for (int i = 0; i < 6; ++i) {
        styleButtons[i] = speedButton(this, 236 + i * 27, 130, 26, 26, tr(styleHints[i]));
        styleButtons[i]->setObjectName(QStringLiteral("styleButton%1").arg(i));
        styleButtons[i]->setCheckable(true);
        styleButtons[i]->setIcon(styleIcon(static_cast<StyleKind>(i)));
        m_styleGroup->addButton(styleButtons[i], i);
    }
    patternButtons[0]->setChecked(true);
    styleButtons[0]->setChecked(true);
    m_amountBox = named(digitList(this, 6, 437, 132, tr("スタイルの適用量です")), "amountBox");

    // Preview: an 800 x 65 image of which the panel shows the top-left part.
    m_previewFrame = named(new QWidget(this), "previewFrame");
    m_previewFrame->setGeometry(8, 162, 473, 57);
    m_previewFrame->setMaximumWidth(PreviewImageWidth + 2);
    m_previewFrame->setToolTip(tr("実際に表示される画面のプレヴューです"));
    m_previewFrame->setAutoFillBackground(true);
    m_previewView = named(new PreviewImage(m_previewFrame), "previewView");
    m_canvas = std::make_unique<QtCanvas>(); // drawn at the screen's scale when first shown
    m_previewView->setImage(&m_canvas->image());
    m_previewView->setBeforePaint([this] { drawPreview(); });
    m_previewView->setGeometry(1, 1, 472, 65);
    m_previewView->setMaximumWidth(PreviewImageWidth);
    m_previewView->setBaseToolTip(tr("実際に表示される画面のプレヴューです"));
    // the lowered bevel drawn over the panel's edge
    auto* frame = named(new QLabel(this), "previewBevel");
    frame->setGeometry(7, 161, 475, 59);
    frame->setMaximumWidth(PreviewImageWidth + 4);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Colour stops: three columns of a stop panel over three sliders with value panels.
    const char* stopNames[] = {"Left", "Center", "Right"};
    const char* stopHints[] = {QT_TR_NOOP("開始色、クリックで直接編集"),
                               QT_TR_NOOP("中間色、クリックで直接編集"),
                               QT_TR_NOOP("終了色、クリックで直接編集")};
    for (int stop = 0; stop < 3; ++stop) {
        const int x = 8 + stop * 122;
        m_stopPanels[stop] = new ColorPanel(this);
        m_stopPanels[stop]->setObjectName(QStringLiteral("stopPanel%1").arg(stop));
        m_stopPanels[stop]->setGeometry(x, 226, 116, 26);
        m_stopPanels[stop]->setText(stopNames[stop]);
        m_stopPanels[stop]->setFont(letteringFont(16, true));
        m_stopPanels[stop]->setToolTip(tr(stopHints[stop]));
        m_stopPanels[stop]->setCursor(Qt::PointingHandCursor);
        m_stopPanels[stop]->setKeyboardReachable();
        for (int channel = 0; channel < 3; ++channel) {
            const int i = stop * 3 + channel;
            const int y = 256 + channel * 18;
            m_channelSliders[i] = new ChannelSlider(this);
            m_channelSliders[i]->setObjectName(QStringLiteral("channelSlider%1").arg(i));
            m_channelSliders[i]->setGeometry(x, y, 80, 16);
            m_channelValues[i] = new ColorPanel(this, 0);
            m_channelValues[i]->setObjectName(QStringLiteral("channelValue%1").arg(i));
            m_channelValues[i]->setGeometry(x + 83, y, 33, 16);
            m_channelValues[i]->setFontColor(makeColor(255, 255, 255));
            m_channelValues[i]->setFont(letteringFont(11, true));
            m_channelValues[i]->setText("000");
            m_channelValues[i]->setEditable(true);
            m_channelValues[i]->setToolTip(tr("ダブルクリックかEnterで値を入力します"));
        }
    }
    auto* exchangeButton = named(button(this, "&Exchange", 376, 226, 105, 26), "exchangeButton");
    exchangeButton->setToolTip(tr("左右の配色を逆転します"));
    exchangeButton->setIcon(toolIcon(ToolIcon::Exchange));
    sw(Switch::AutoCenter) =
        named(checkBox(this, tr("&Center は自動で中間色"), 8, 312, 166), "autoCenterCheck");
    sw(Switch::AutoCenter)->setToolTip(tr("Centerは自動でLeftとRightの中間色になります"));
    sw(Switch::Rainbow) =
        named(checkBox(this, tr("Center＆&Right 自動生成"), 166, 312, 326), "rainbowCheck");
    sw(Switch::Rainbow)
        ->setToolTip(tr("Leftのみの操作で虹色になるようにCenterとRightを自動で生成します"));
    sw(Switch::RightFollowsLeft) = named(
        checkBox(this, tr("Rightは自動で&Leftと同色"), 326, 312, 481), "rightFollowsLeftCheck");
    sw(Switch::RightFollowsLeft)->setToolTip(tr("Rightは自動的にLeftと同じ色になります"));

    // Output tabs.
    m_outputTabs = named(new FixedWidthTabs(this, 100, true), "outputTabs");
    m_outputTabs->setGeometry(4, 334, 481, 74);

    auto* htmlPage = new QWidget;
    sw(Switch::LinePerChar) =
        named(checkBox(htmlPage, tr("一文字毎に改行"), 6, 4, 112), "linePerCharCheck");
    sw(Switch::FinalBreak) =
        named(checkBox(htmlPage, tr("最後に改行タグ"), 112, 4, 218, true), "finalBreakCheck");
    sw(Switch::LowerCaseTags) =
        named(checkBox(htmlPage, tr("タグは小文字"), 218, 4, 318, true), "lowerCaseTagsCheck");
    sw(Switch::Comment) = named(checkBox(htmlPage, tr("注釈を入れる"), 6, 24, 112), "commentCheck");
    sw(Switch::NoQuotes) =
        named(checkBox(htmlPage, tr("「”」を使わない"), 112, 24, 318), "noQuotesCheck");
    auto* copyHtmlButton =
        named(button(htmlPage, tr("クリップボードにコピー"), 318, 6, 154, 36), "copyHtmlButton");
    copyHtmlButton->setToolTip(tr("HTMLタグをクリップボードに書き出します（Ctrl+Shift+C）"));
    copyHtmlButton->setIcon(toolIcon(ToolIcon::CopyMarkup));
    m_outputTabs->addTab(htmlPage, tr("ＨＴＭＬタグ(&H)"));

    auto* styleSheetPage = new QWidget;
    sw(Switch::UsePoints) =
        named(checkBox(styleSheetPage, tr("&pt（ポイント）で指定"), 6, 4, 318), "usePointsCheck");
    label(styleSheetPage, tr("※その他のタグ設定はｈｔｍｌと同じ条件になります"), 6, 26, 318);
    auto* copyCssButton = named(
        button(styleSheetPage, tr("クリップボードにコピー"), 318, 6, 154, 36), "copyCssButton");
    copyCssButton->setToolTip(tr("CSSタグをクリップボードに書き出します（Ctrl+Shift+C）"));
    copyCssButton->setIcon(toolIcon(ToolIcon::CopyMarkup));
    m_outputTabs->addTab(styleSheetPage, tr("スタイルシート(&S)"));

    auto* graphicPage = new QWidget;
    sw(Switch::Shadow) =
        named(checkBox(graphicPage, tr("影を落とす"), 6, 4, 92, true), "shadowCheck");
    m_shadowSwatch = named(new ColorPanel(graphicPage), "shadowSwatch");
    m_shadowSwatch->setGeometry(92, 4, 22, 16);
    named(button(graphicPage, tr("色設定"), 118, 2, 54, 20), "shadowColorButton");
    sw(Switch::Edge) = named(checkBox(graphicPage, tr("縁飾り"), 6, 24, 92, true), "edgeCheck");
    m_lightEdgeSwatch = named(new ColorPanel(graphicPage), "lightEdgeSwatch");
    m_lightEdgeSwatch->setGeometry(92, 24, 22, 16);
    named(button(graphicPage, tr("色指定"), 118, 22, 54, 20), "lightEdgeButton");
    m_darkEdgeSwatch = named(new ColorPanel(graphicPage), "darkEdgeSwatch");
    m_darkEdgeSwatch->setGeometry(178, 24, 22, 16);
    named(button(graphicPage, tr("色指定"), 204, 22, 54, 20), "darkEdgeButton");
    m_scaleBox = named(new QComboBox(graphicPage), "scaleBox");
    m_scaleBox->addItems({"1x", "2x", "3x"});
    m_scaleBox->setGeometry(176, 1, 46, 22);
    m_scaleBox->setToolTip(tr("画像を描く倍率です"));
    sw(Switch::Transparent) =
        named(checkBox(graphicPage, tr("透過"), 228, 4, 280), "transparentCheck");
    sw(Switch::Transparent)->setToolTip(tr("PNGとSVGの背景を透明にします"));
    // One choice of the picture format; its items carry the PictureFormat they stand for.
    m_pictureFormatBox = named(new QComboBox(graphicPage), "pictureFormatBox");
    m_pictureFormatBox->setGeometry(284, 1, 62, 22);
    m_pictureFormatBox->setToolTip(tr("保存する画像の形式です（SVGは文字のまま）"));
    for (PictureFormat format : {PictureFormat::Png, PictureFormat::Bmp, PictureFormat::Svg})
        m_pictureFormatBox->addItem(QString::fromLatin1(pictureExtension(format)).toUpper(),
                                    static_cast<int>(format));
    named(button(graphicPage, tr("名前を付けて保存…"), 262, 22, 118, 20), "saveAsButton");
    // The quick save's tool tip names the format set (showDesign).
    m_savePictureButton =
        named(speedButton(graphicPage, 384, 4, 38, 36, QString()), "savePictureButton");
    auto* copyPictureButton =
        named(speedButton(graphicPage, 428, 4, 38, 36,
                          tr("画像形式でクリップボードにコピーします（Ctrl+Shift+C）")),
              "copyPictureButton");
    m_savePictureButton->setIcon(toolIcon(ToolIcon::WritePicture));
    copyPictureButton->setIcon(toolIcon(ToolIcon::CopyPicture));
    createAnimationControls(graphicPage);
    m_outputTabs->addTab(graphicPage, tr("グラフィック(&G)"));

    // Further formats: one list, its copy button, and how the text reads on the background.
    auto* otherPage = new QWidget;
    label(otherPage, tr("形式："), 6, 8, 44);
    m_formatBox = named(new QComboBox(otherPage), "formatBox");
    m_formatBox->setGeometry(44, 4, 150, 22);
    m_formatBox->setToolTip(tr("コピーする形式を選びます"));
    for (const MarkupFormatInfo& format : markupFormats())
        if (format.listed)
            m_formatBox->addItem(qtText(userText(format.name)), static_cast<int>(format.format));
    m_contrastLabel = named(new ElidedLabel(otherPage), "contrastLabel");
    m_contrastLabel->setGeometry(6, 30, 300, m_contrastLabel->fontMetrics().height());
    m_contrastLabel->setBaseToolTip(tr("背景色とのコントラスト比が3:1に満たない文字です"));
    createLengthLimit(otherPage);
    auto* copyFormatButton =
        named(button(otherPage, tr("クリップボードにコピー"), 318, 6, 154, 36), "copyFormatButton");
    copyFormatButton->setToolTip(tr("選んだ形式でクリップボードに書き出します（Ctrl+Shift+C）"));
    copyFormatButton->setIcon(toolIcon(ToolIcon::CopyMarkup));
    m_outputTabs->addTab(otherPage, tr("その他(&O)"));

    // How the gradation mixes between the stops, beside Exchange.
    label(this, tr("補間："), 376, 262, 481);
    m_interpolationBox = named(new QComboBox(this), "interpolationBox");
    m_interpolationBox->setGeometry(376, 278, 105, 22);
    m_interpolationBox->addItems({"sRGB", "OKLab", "OKLCH"});
    m_interpolationBox->setToolTip(tr("グラデーションを混ぜる色空間です"));

    m_statusLine = named(new ElidedLabel(this), "statusLine");
    m_statusLine->setGeometry(6, 409, 477, 18);
    m_statusTimer = new QTimer(this);
    m_statusTimer->setSingleShot(true);
    connect(m_statusTimer, &QTimer::timeout, m_statusLine, &QLabel::clear);

    // Tab follows the reading order: the title band, the text and font row, pattern and
    // style, each colour stop down its column, the stop options, then the tabs.
    std::vector<QWidget*> order = {saveSchemeButton,     deleteSchemeButton, m_schemeNameBox,
                                   aboutButton,          helpButton,         m_textEdit,
                                   sw(Switch::KeepText), m_fontBox,          m_sizeBox,
                                   sw(Switch::Bold),     sw(Switch::Italic), backgroundButton};
    order.insert(order.end(), patternButtons.begin(), patternButtons.end());
    order.insert(order.end(), styleButtons.begin(), styleButtons.end());
    order.push_back(m_amountBox);
    for (int stop = 0; stop < 3; ++stop) {
        order.push_back(m_stopPanels[stop]);
        for (int channel = 0; channel < 3; ++channel) {
            order.push_back(m_channelSliders[stop * 3 + channel]);
            order.push_back(m_channelValues[stop * 3 + channel]);
        }
    }
    order.insert(order.end(), {exchangeButton, m_interpolationBox, sw(Switch::AutoCenter),
                               sw(Switch::Rainbow), sw(Switch::RightFollowsLeft), m_outputTabs});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_outputTabs->setCurrentIndex(0);
}

void MainWindow::createAnimationControls(QWidget* graphicPage) {
    // The tab has room for one small button: it switches the motion, and its menu holds the
    // frames of the loop and the time of each.
    auto* playButton = named(new QToolButton(graphicPage), "playButton");
    m_switches[static_cast<std::size_t>(Switch::Animation)] = playButton;
    playButton->setGeometry(349, 1, 32, 22);
    playButton->setCheckable(true);
    playButton->setText(tr("動き"));
    // Pressed, the switch shows the pause sign, as players do: the checked look of a small tool
    // button alone is too faint in some styles to tell that the preview is meant to move.
    playButton->setIcon(playPauseIcon(*style()));
    playButton->setToolTip(
        tr("グラデーションを文字に沿って動かし、PNGを動く画像にします（▼でコマ数と速さ）"));
    playButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto* settings = new QWidget;
    auto* form = new QFormLayout(settings); // owned by the widget
    m_framesBox = named(new NumberBox, "framesBox");
    const DesignField& frames = framesField();
    m_framesBox->setRange(frames.low, frames.high);
    m_framesBox->setToolTip(
        tr("一巡りの動きを描くコマの数です（%1〜%2）").arg(frames.low).arg(frames.high));
    m_frameMsBox = named(new NumberBox, "frameMsBox");
    const DesignField& frameMs = frameMsField();
    m_frameMsBox->setRange(frameMs.low, frameMs.high);
    m_frameMsBox->setSingleStep(10);
    m_frameMsBox->setToolTip(
        tr("1コマを見せる時間です（%1〜%2ミリ秒）").arg(frameMs.low).arg(frameMs.high));
    for (QSpinBox* box : {m_framesBox, m_frameMsBox})
        box->setAlignment(Qt::AlignRight);
    form->addRow(tr("コマ数"), m_framesBox);
    form->addRow(tr("ミリ秒"), m_frameMsBox);
    auto* menu = new QMenu(playButton); // owned by the button
    auto* holder = new QWidgetAction(menu);
    holder->setDefaultWidget(settings); // the action owns the widget
    menu->addAction(holder);
    playButton->setMenu(menu);
    m_animationTimer = named(new QTimer(this), "animationTimer");
}

void MainWindow::connectHandlers() {
    // Every handler runs guarded, given the signal's values when it takes them. Only signals
    // that the user's acts fire are heard, so showing the state fires no handler.
    auto on = [this](auto* sender, auto signal, auto handler) {
        connect(sender, signal, this, [this, handler](auto... value) {
            guarded([&] {
                if constexpr (std::is_invocable_v<decltype(handler), decltype(value)...>)
                    handler(value...);
                else
                    handler();
            });
        });
    };
    // A handler that dispatches the action it makes of the signal's value.
    auto act = [this](auto makeAction) {
        return [this, makeAction](auto... value) { dispatch(makeAction(value...)); };
    };

    on(m_textEdit, &QLineEdit::textEdited,
       [this] { dispatch(action::TypeText{m_textEdit->utf8Text()}); });
    on(m_textEdit, &TextField::adjusted, [this](const QString& message) { showStatus(message); });
    on(m_textEdit, &TextField::refused, [this](const QString& message) {
        m_services.beep();
        showStatus(message);
    });
    on(m_fontBox, &QComboBox::activated, act([](int index) { return action::ChooseFont{index}; }));
    const std::pair<QComboBox*, NumberChoice> numberLists[] = {{m_sizeBox, NumberChoice::Size},
                                                               {m_amountBox, NumberChoice::Amount},
                                                               {m_scaleBox, NumberChoice::Scale}};
    for (const auto& [box, which] : numberLists)
        on(box, &QComboBox::activated, act([which](int index) {
               return action::ChooseNumber{which, index + 1, {}};
           }));
    // Steps of one number, by its arrows or wheel, are one step of undo.
    const std::pair<QSpinBox*, NumberChoice> numberBoxes[] = {
        {m_framesBox, NumberChoice::Frames}, {m_frameMsBox, NumberChoice::FrameMs}};
    for (const auto& [box, which] : numberBoxes)
        on(static_cast<NumberBox*>(box), &NumberBox::chosen,
           act([which, name = box->objectName().toStdString()](int value) {
               return action::ChooseNumber{which, value, name};
           }));
    on(m_interpolationBox, &QComboBox::activated,
       act([](int index) { return action::ChooseInterpolation{static_cast<ColorSpace>(index)}; }));
    on(m_pictureFormatBox, &QComboBox::activated, act([this](int index) {
           return action::ChoosePictureFormat{
               static_cast<PictureFormat>(m_pictureFormatBox->itemData(index).toInt())};
       }));
    on(m_formatBox, &QComboBox::activated, act([this](int index) {
           return action::ChooseListedFormat{
               static_cast<MarkupFormat>(m_formatBox->itemData(index).toInt())};
       }));
    for (int which = 0; which < SwitchCount; ++which)
        on(m_switches[static_cast<std::size_t>(which)], &QAbstractButton::clicked,
           act([which](bool checked) {
               return action::SetSwitch{Switch(which), checked};
           }));
    on(m_patternGroup, &QButtonGroup::idClicked,
       act([](int id) { return action::ChoosePattern{static_cast<PatternKind>(id)}; }));
    on(m_styleGroup, &QButtonGroup::idClicked,
       act([](int id) { return action::ChooseStyle{static_cast<StyleKind>(id)}; }));
    // The tab bar announces a change of tab only through currentChanged; the tab the state
    // already shows changes nothing.
    on(m_outputTabs, &QTabWidget::currentChanged,
       act([](int index) { return action::ShowTab{static_cast<OutputTab>(index)}; }));
    on(m_animationTimer, &QTimer::timeout, [this] { showNextFrame(); });
    connectStops();

    const std::pair<const char*, void (MainWindow::*)()> buttons[] = {
        {"copyHtmlButton", &MainWindow::copyHtml},
        {"copyCssButton", &MainWindow::copyCss},
        {"copyFormatButton", &MainWindow::copyListedFormat},
        {"saveSchemeButton", &MainWindow::saveScheme},
        {"deleteSchemeButton", &MainWindow::deleteScheme},
        {"aboutButton", &MainWindow::showAbout},
        {"helpButton", &MainWindow::openHelp},
        {"savePictureButton", &MainWindow::savePicture},
        {"saveAsButton", &MainWindow::savePictureAs},
        {"copyPictureButton", &MainWindow::copyPicture},
        {"exchangeButton", &MainWindow::exchangeStops}};
    for (const auto& [name, handler] : buttons)
        on(findChild<QAbstractButton*>(QLatin1String(name)), &QAbstractButton::clicked,
           [this, handler] { (this->*handler)(); });
    const std::pair<const char*, Color PictureOptions::*> colorButtons[] = {
        {"backgroundButton", &PictureOptions::background},
        {"shadowColorButton", &PictureOptions::shadowColor},
        {"lightEdgeButton", &PictureOptions::lightEdgeColor},
        {"darkEdgeButton", &PictureOptions::darkEdgeColor}};
    for (const auto& [name, color] : colorButtons)
        on(findChild<QAbstractButton*>(QLatin1String(name)), &QAbstractButton::clicked,
           [this, color] { choosePictureColor(color); });

    // A name typed or chosen in the scheme box loads the scheme of that name, if there is one.
    auto typeSchemeName = [this](const QString& name) {
        dispatch(action::TypeSchemeName{programText(name)});
        loadNamedScheme();
    };
    on(m_schemeNameBox, &QComboBox::textActivated, typeSchemeName);
    on(m_schemeNameBox->lineEdit(), &QLineEdit::textEdited, typeSchemeName);
    on(m_schemeWatcher, &QFileSystemWatcher::directoryChanged, [this] {
        refreshSchemeList();
        followSchemeFolder();
    });

    // Undo and redo reach the design wherever the focus is; the text field and the scheme
    // name leave these keys to the window (UndoKeys.h).
    const std::pair<QKeySequence, void (MainWindow::*)()> commandKeys[] = {
        {QKeySequence::Undo, &MainWindow::undo},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &MainWindow::redo},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), &MainWindow::redo},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &MainWindow::copyCurrentOutput},
        {QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::savePicture},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &MainWindow::saveScheme},
        {QKeySequence(Qt::Key_F1), &MainWindow::openHelp}};
    for (const auto& [keys, command] : commandKeys) {
        auto* shortcut = new QShortcut(keys, this); // owned by the window
        on(shortcut, &QShortcut::activated, [this, command] { (this->*command)(); });
    }
    for (int tab = 0; tab < m_outputTabs->count(); ++tab) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | (Qt::Key_1 + tab)), this);
        on(shortcut, &QShortcut::activated,
           [this, tab] { dispatch(action::ShowTab{static_cast<OutputTab>(tab)}); });
    }
    leaveUndoKeysToWindow(*m_textEdit);
    leaveUndoKeysToWindow(*m_schemeNameBox->lineEdit());
}

void MainWindow::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        m_services.showError(this, QString::fromUtf8(error.what()));
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_state.started)
        guarded([this] { showFirstTime(); });
    followAnimation();
}

void MainWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    followAnimation();
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        followAnimation();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    guarded([this] { saveSettingsOnClose(); });
    QWidget::closeEvent(event);
}

} // namespace tintlace
