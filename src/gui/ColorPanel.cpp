#include "gui/ColorPanel.h"

#include "render/QtColor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <functional>

namespace tintlace {

namespace {

// Tells assistive technology what a panel is: a button where it is pressed, a caption
// elsewhere. Its name is the caption, which the panel keeps as its accessible name.
class AccessibleColorPanel : public QAccessibleWidget {
public:
    explicit AccessibleColorPanel(ColorPanel* panel) : QAccessibleWidget(panel) {}

    QAccessible::Role role() const override {
        return panel()->isPressable() ? QAccessible::Button : QAccessible::StaticText;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (panel()->isPressable())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && panel()->isPressable())
            panel()->press();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    ColorPanel* panel() const { return static_cast<ColorPanel*>(widget()); }
};

// The editor of a value panel: Enter confirms and Escape cancels, and neither key goes on to
// the panel (which would open the editor again).
class ValueEditor : public QLineEdit {
public:
    ValueEditor(const QString& text, QWidget* parent, std::function<void()> confirm,
                std::function<void()> cancel)
        : QLineEdit(text, parent), m_confirm(std::move(confirm)), m_cancel(std::move(cancel)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            m_confirm();
            return;
        case Qt::Key_Escape:
            event->accept();
            m_cancel();
            return;
        default:
            QLineEdit::keyPressEvent(event);
        }
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        if (event->reason() != Qt::PopupFocusReason)
            deleteLater();
    }

private:
    std::function<void()> m_confirm;
    std::function<void()> m_cancel;
};

QAccessibleInterface* accessibleColorPanel(const QString& className, QObject* object) {
    // Qt's cache of accessible interfaces owns the interface and deletes it with the panel.
    if (className == QLatin1String(ColorPanel::staticMetaObject.className()))
        return new AccessibleColorPanel(static_cast<ColorPanel*>(object));
    return nullptr;
}

} // namespace

ColorPanel::ColorPanel(QWidget* parent, Color color) : QWidget(parent), m_color(color) {
    [[maybe_unused]] static const bool accessibleAsPanel =
        (QAccessible::installFactory(accessibleColorPanel), true);
    setAutoFillBackground(true);
    setContentsMargins(1, 1, 1, 1); // inside the border
    applyColors();
}

void ColorPanel::setColor(Color color) {
    if (color == m_color)
        return;
    m_color = color;
    applyColors();
}

void ColorPanel::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    closeEditor();
    update();
}

void ColorPanel::setFontColor(Color color) {
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    applyColors();
}

// Colours through the palette and the border painted here, rather than a style sheet: the
// panels change colour with every slider step, and each new style sheet re-polishes the panel.
void ColorPanel::applyColors() {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, toQColor(m_color));
    colors.setColor(QPalette::WindowText, toQColor(m_fontColor));
    setPalette(colors);
}

void ColorPanel::setKeyboardReachable() {
    setFocusPolicy(Qt::StrongFocus);
}

void ColorPanel::setEditable(bool editable) {
    m_editable = editable;
    if (editable)
        setKeyboardReachable();
}

bool ColorPanel::isPressable() const {
    return focusPolicy() != Qt::NoFocus && !m_editable;
}

void ColorPanel::press() {
    emit clicked();
}

void ColorPanel::startEditing() {
    closeEditor();
    // Deletes itself when it loses the focus; closeEditor deletes it otherwise.
    m_editor = new ValueEditor(
        text(), this,
        [this] {
            const QString typed = m_editor->text();
            closeEditor();
            emit edited(typed);
        },
        [this] { closeEditor(); });
    m_editor->setGeometry(rect());
    m_editor->setAlignment(Qt::AlignCenter);
    m_editor->setFont(font());
    m_editor->selectAll();
    m_editor->show();
    m_editor->setFocus();
}

void ColorPanel::closeEditor() {
    if (!m_editor)
        return;
    QLineEdit* editor = m_editor;
    m_editor = nullptr;
    const bool hadFocus = editor->hasFocus();
    editor->hide();
    editor->deleteLater();
    if (hadFocus)
        setFocus();
}

void ColorPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_editable && event->button() == Qt::LeftButton)
        startEditing();
    QWidget::mouseDoubleClickEvent(event);
}

void ColorPanel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_editable)
            startEditing();
        else
            press();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ColorPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        press();
    QWidget::mouseReleaseEvent(event);
}

void ColorPanel::focusInEvent(QFocusEvent* event) {
    setContentsMargins(2, 2, 2, 2); // the wider focus border
    QWidget::focusInEvent(event);
}

void ColorPanel::focusOutEvent(QFocusEvent* event) {
    setContentsMargins(1, 1, 1, 1);
    QWidget::focusOutEvent(event);
}

void ColorPanel::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    // The caption is drawn here rather than by a QLabel: a label that takes the keyboard focus
    // lays its text out through a whole text document, which made the window slower to open.
    style()->drawItemText(&painter, contentsRect(), Qt::AlignCenter, palette(), isEnabled(), m_text,
                          QPalette::WindowText);
    if (hasFocus()) {
        // The keyboard focus shows as a dotted border in the caption's colour.
        painter.setPen(QPen(toQColor(m_fontColor), 2, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    } else {
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace tintlace
