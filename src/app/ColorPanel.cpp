#include "app/ColorPanel.h"

#include "app/QtColor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace tintlace {

ColorPanel::ColorPanel(QWidget* parent, Color color) : QWidget(parent), m_color(color) {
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

void ColorPanel::startEditing() {
    auto* editor = new QLineEdit(text(), this); // deletes itself when done
    editor->setGeometry(rect());
    editor->setAlignment(Qt::AlignCenter);
    editor->setFont(font());
    editor->selectAll();
    connect(editor, &QLineEdit::returnPressed, this, [this, editor] {
        const QString typed = editor->text();
        editor->deleteLater();
        setFocus();
        emit edited(typed);
    });
    connect(editor, &QLineEdit::editingFinished, editor, &QObject::deleteLater);
    editor->show();
    editor->setFocus();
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
            emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ColorPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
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
