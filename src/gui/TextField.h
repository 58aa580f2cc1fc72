#pragma once
// The text field: any Unicode text of at most 255 half-width units (textUnits). An insertion
// (a paste, a drop) is made one line (toOneLine: line breaks and tabs become spaces, other
// refused characters such as controls and noncharacters are left out) and, when it would pass
// the limit, cut at a character boundary at its end, so that the whole fits; the field says
// what it changed or refused.
#include "design/Design.h"

#include <QLineEdit>

#include <string>

namespace tintlace {

class TextField : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int MaxUnits = MaxTextUnits;
    explicit TextField(QWidget* parent);
    // The text as UTF-8.
    std::string utf8Text() const;
    // Sets the text as fittedText leaves it.
    void setUtf8Text(const std::string& text);
    // The text before the edit that is being validated: while an edit is validated, text()
    // already holds the edited text.
    const QString& acceptedText() const { return m_acceptedText; }

signals:
    // An insertion was taken with changes, described in the message.
    void adjusted(const QString& message);
    // An insertion was refused (the text is full); the message says why.
    void refused(const QString& message);

private:
    QString m_acceptedText;
};

} // namespace tintlace
