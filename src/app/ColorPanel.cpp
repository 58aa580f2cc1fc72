#include "app/ColorPanel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace tintlace {

namespace {
QString cssColor(Color c) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(colorRed(c)).arg(colorGreen(c)).arg(colorBlue(c));
}
} // namespace

ColorPanel::ColorPanel(QWidget* parent, Color color) : QLabel(parent), m_color(color) {
    setAlignment(Qt::AlignCenter);
    restyle();
}

void ColorPanel::setColor(Color color) {
    if (color == m_color)
        return;
    m_color = color;
    restyle();
}

void ColorPanel::setFontColor(Color color) {
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    restyle();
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
    QLabel::mouseDoubleClickEvent(event);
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
    QLabel::keyPressEvent(event);
}

void ColorPanel::focusInEvent(QFocusEvent* event) {
    restyle();
    QLabel::focusInEvent(event);
}

void ColorPanel::focusOutEvent(QFocusEvent* event) {
    restyle();
    QLabel::focusOutEvent(event);
}

void ColorPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ColorPanel::restyle() {
    // The keyboard focus shows as a dotted border in the caption's colour.
    const QString border = hasFocus() ? QStringLiteral("2px dotted %1").arg(cssColor(m_fontColor))
                                      : QStringLiteral("1px solid #808080");
    setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: %3; }")
                      .arg(cssColor(m_color), cssColor(m_fontColor), border));
}

} // namespace tintlace
