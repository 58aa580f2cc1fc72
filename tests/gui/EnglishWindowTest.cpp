// Under an English user interface no Japanese is left in the window, the About box or the
// messages, apart from what the user typed, font names and scheme names.
#include "WindowHarness.h"

#include "gui/AboutDialog.h"
#include "translation/UiLanguage.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

namespace tintlace::testing {
namespace {

// The program's English translation installed for the life of a test; the other tests of this
// program see the texts as written.
class EnglishInterface {
public:
    EnglishInterface() {
        EXPECT_TRUE(
            m_translator.load(QStringLiteral("tintlace_en"), QStringLiteral(":/translations")));
        QCoreApplication::installTranslator(&m_translator);
        setTextTranslator(translatedText);
    }
    ~EnglishInterface() {
        setTextTranslator(nullptr);
        QCoreApplication::removeTranslator(&m_translator);
    }

private:
    QTranslator m_translator;
};

bool hasJapanese(const QString& text) {
    // Kana, CJK ideographs and their punctuation, full-width forms.
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(japanese);
}

// Every text a widget shows or tells: captions, tool tips, tab labels, list entries.
QStringList visibleTexts(QWidget& widget) {
    QStringList texts = {widget.toolTip(), widget.windowTitle(), widget.accessibleName()};
    if (auto* label = qobject_cast<QLabel*>(&widget))
        texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(&widget))
        texts << group->title();
    if (auto* tabs = qobject_cast<QTabWidget*>(&widget))
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i) << tabs->tabToolTip(i);
    if (auto* box = qobject_cast<QComboBox*>(&widget))
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i) << box->itemData(i, Qt::ToolTipRole).toString();
    return texts;
}

// The widgets whose texts are the user's: the text and the schemes' names.
bool holdsUserText(const QWidget& widget) {
    for (const QWidget* w = &widget; w; w = w->parentWidget())
        if (w->objectName() == QLatin1String("textEdit") ||
            w->objectName() == QLatin1String("schemeNameBox"))
            return true;
    return false;
}

void expectNoJapanese(QWidget& top) {
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    widgets.prepend(&top);
    for (QWidget* widget : widgets) {
        if (holdsUserText(*widget))
            continue;
        QStringList texts = visibleTexts(*widget);
        if (widget->objectName() == QLatin1String("fontBox")) {
            // Font names are the fonts' own; the entry that names no font is the program's.
            auto* fonts = qobject_cast<QComboBox*>(widget);
            texts = {fonts->toolTip(), fonts->itemText(0)};
        }
        for (const QString& text : texts)
            EXPECT_FALSE(hasJapanese(text))
                << widget->metaObject()->className() << " " << widget->objectName().toStdString()
                << ": " << text.toStdString();
    }
}

TEST(EnglishWindow, TheMainWindowShowsNoJapaneseButTheUsersText) {
    EnglishInterface english;
    WindowHarness h;
    MainWindow& form = h.open();
    expectNoJapanese(form);
    setBackground(form, Color{0xFFFF00}); // the yellow of the first stop: low contrast
    expectNoJapanese(form);
}

TEST(EnglishWindow, TheAboutBoxAndTheMessagesShowNoJapanese) {
    EnglishInterface english;
    WindowHarness h;
    MainWindow& form = h.open();
    expectNoJapanese(form.aboutDialog());

    // What the window says as it works: the status line, the contrast line, its messages.
    QLabel* status = child<QLabel>(form, "statusLine");
    form.copyHtml();
    EXPECT_EQ(status->text().left(16), "Copied HTML tags") << status->text().toStdString();
    form.enterChannelValue(Stop::Left, 0, "x");
    EXPECT_FALSE(hasJapanese(status->text())) << status->text().toStdString();
    typeText(child<TextField>(form, "textEdit"), "");
    form.savePicture();
    ASSERT_EQ(h.services.informations.size(), 1u);
    EXPECT_EQ(h.services.informations[0], "There is no picture. Type a text first.");
}

} // namespace
} // namespace tintlace::testing
