#include "gui/TextField.h"

#include "design/OneLineText.h"
#include "platform/TextUnits.h"
#include "render/QtText.h"

#include <QValidator>

#include <algorithm>

namespace tintlace {

namespace {

// Keeps the field one line within its limit. The edit is found from the cursor, which stands
// at the end of what was inserted: the rest of the line after it is the old tail, and the
// head is what the old and the new text share before it. Only the inserted part is changed:
// made one line (toOneLine), then cut so that the whole fits. What was changed is reported.
class TextFieldValidator : public QValidator {
public:
    explicit TextFieldValidator(TextField& field) : QValidator(&field), m_field(field) {}

    State validate(QString& input, int& pos) const override {
        const std::string whole = programText(input);
        const bool refused = holdsRefusedCharacter(whole);
        if (!refused && textUnits(whole) <= TextField::MaxUnits) {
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
        const OneLineText inserted = toOneLine(programText(input.mid(head, end - head)));
        QStringList changes;
        if (inserted.spaced)
            changes << TextField::tr("改行とタブを空白にしました");
        if (inserted.dropped)
            changes << TextField::tr("制御文字などを除きました");

        // The longest start of the insertion, in whole characters, with which the text fits.
        std::string fitting;
        for (std::string cut = cutToUnits(inserted.text, TextField::MaxUnits); !cut.empty();
             cut = cutToUnits(cut, textUnits(cut) - 1)) {
            if (textUnits(before + cut + after) <= TextField::MaxUnits) {
                fitting = cut;
                break;
            }
        }
        if (fitting.empty() && !inserted.text.empty()) {
            emit m_field.refused(
                TextField::tr("これ以上は入力できません（最大%1）").arg(TextField::MaxUnits));
            return Invalid;
        }
        if (fitting.size() < inserted.text.size())
            changes << TextField::tr("最大%1を超える%2文字を切りました")
                           .arg(TextField::MaxUnits)
                           .arg(qtText(inserted.text).toUcs4().size() -
                                qtText(fitting).toUcs4().size());
        input = qtText(before + fitting + after);
        pos = static_cast<int>(qtText(before + fitting).size());
        if (!changes.isEmpty())
            emit m_field.adjusted(changes.join(TextField::tr("。")));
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
