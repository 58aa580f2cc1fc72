#include "gui/TextField.h"

#include "platform/TextUnits.h"
#include "render/QtText.h"

#include <QApplication>
#include <QValidator>

#include <algorithm>

namespace tintlace {

namespace {

// Keeps the field within its limit. The edit is found from the cursor, which stands at the
// end of what was inserted: the rest of the line after it is the old tail, and the head is
// what the old and the new text share before it. Only the inserted part is cut.
class TextFieldValidator : public QValidator {
public:
    explicit TextFieldValidator(TextField& field) : QValidator(&field), m_field(field) {}

    State validate(QString& input, int& pos) const override {
        if (holdsRefusedCharacter(programText(input))) {
            QApplication::beep();
            return Invalid;
        }
        const std::string whole = programText(input);
        if (textUnits(whole) <= TextField::MaxUnits) {
            if (qtText(whole) != input) { // unpaired surrogates left out
                input = qtText(whole);
                pos = std::min(pos, static_cast<int>(input.size()));
            }
            return Acceptable;
        }

        const QString& old = m_field.acceptedText();
        const qsizetype end = std::clamp<qsizetype>(pos, 0, input.size());
        const qsizetype tailSize = std::min(input.size() - end, old.size());
        qsizetype head = 0;
        while (head < end && head < old.size() - tailSize && old[head] == input[head])
            ++head;
        const std::string before = programText(input.left(head));
        const std::string after = programText(input.right(tailSize));
        const std::string inserted = programText(input.mid(head, end - head));

        // The longest start of the insertion, in whole characters, with which the text fits.
        std::string fitting;
        for (std::string cut = cutToUnits(inserted, TextField::MaxUnits); !cut.empty();
             cut = cutToUnits(cut, textUnits(cut) - 1)) {
            if (textUnits(before + cut + after) <= TextField::MaxUnits) {
                fitting = cut;
                break;
            }
        }
        if (fitting.empty() && textUnits(before + after) > TextField::MaxUnits) {
            QApplication::beep();
            return Invalid;
        }
        QApplication::beep();
        input = qtText(before + fitting + after);
        pos = static_cast<int>(qtText(before + fitting).size());
        return Acceptable;
    }

private:
    TextField& m_field;
};

} // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_acceptedText = text; });
    setValidator(new TextFieldValidator(*this)); // owned by this field through the parent
}

std::string TextField::utf8Text() const {
    return programText(text());
}

void TextField::setUtf8Text(const std::string& text) {
    setText(qtText(fittedText(text)));
}

} // namespace tintlace
