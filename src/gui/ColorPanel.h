#pragma once
// A flat panel with a background colour, a caption and a caption colour; it reports clicks,
// and Space or Enter when it has the keyboard focus. Used for the stop panels, the value panels
// and the shadow and edge colour panels. An editable panel (the value panels) opens a small
// editor over itself on a double click or Enter and reports the text typed there: Enter
// confirms and closes the editor, Escape or leaving it closes it without a change, and a new
// caption set while it is open closes it, so the panel always shows the current value.
#include "platform/Color.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace tintlace {

class ColorPanel : public QWidget {
    Q_OBJECT
public:
    explicit ColorPanel(QWidget* parent, Color color = 0);

    Color color() const { return m_color; }
    void setColor(Color color);
    Color fontColor() const { return m_fontColor; }
    void setFontColor(Color color);
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    // Makes the panel reachable with Tab.
    void setKeyboardReachable();
    void setEditable(bool editable);
    // Opens the editor over the panel, holding its caption.
    void startEditing();
    // The editor while it is open, else nullptr.
    QLineEdit* editor() const { return m_editor; }
    // Whether the panel acts as a button: reachable with Tab and reporting clicks, not edited.
    bool isPressable() const;
    // What a click does; also what assistive technology calls to press the panel.
    void press();

signals:
    void clicked();
    // The text typed into the editor, when it was confirmed with Enter.
    void edited(const QString& text);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColors();
    void closeEditor();

    bool m_editable = false;
    QPointer<QLineEdit> m_editor;
    QString m_text;

    Color m_color;
    Color m_fontColor = 0;
};

} // namespace tintlace
