#pragma once
// The text field: any Unicode text of at most 255 half-width units (textUnits). A refused
// character (isRefusedCharacter: controls, noncharacters) is refused with a beep; an insertion that
// would pass the limit is cut at a character boundary at its end, so that the whole fits.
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

private:
    QString m_acceptedText;
};

} // namespace tintlace
