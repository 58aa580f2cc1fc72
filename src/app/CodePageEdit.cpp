/*
 * Keeps the text field within CP932 and MaxBytes. The field records each accepted text on
 * textChanged. The validator compares the new input with that text to find the insertion and cuts
 * it to the bytes that remain.
 */
#include "app/CodePageEdit.h"
#include "app/QtText.h"

#include "design/Design.h"
#include "platform/Cp932.h"

#include <algorithm>

#include <QApplication>
#include <QValidator>

namespace tintlace {

namespace {

// Emulates a byte-limited edit field: the inserted part of the new text is found by comparing
// it with the field's current text, and only that part is cut.
class CodePageValidator : public QValidator {
public:
    CodePageValidator(CodePageEdit& edit) : QValidator(&edit), m_edit(edit) {}

    State validate(QString& input, int& pos) const override {
        std::optional<std::string> bytes = toCp932(input);
        if (!bytes || std::any_of(bytes->begin(), bytes->end(), [](char c) {
                return isControlChar(static_cast<unsigned char>(c));
            })) {
            QApplication::beep();
            return Invalid;
        }
        if (bytes->size() <= CodePageEdit::MaxBytes)
            return Acceptable;

        const QString& old = m_edit.acceptedText();
        qsizetype prefix = 0;
        while (prefix < old.size() && prefix < input.size() && old[prefix] == input[prefix])
            ++prefix;
        qsizetype suffix = 0;
        // The bound keeps suffix and prefix from overlapping: old "aa", input "aaa" gives prefix
        // 2, suffix 0, inserted "a". Old "abcd", input "abXYZcd" gives prefix 2, suffix 2,
        // inserted "XYZ".
        while (suffix < old.size() - prefix && suffix < input.size() - prefix &&
               old[old.size() - 1 - suffix] == input[input.size() - 1 - suffix])
            ++suffix;
        const QString head = input.left(prefix);
        const QString tail = input.right(suffix);
        const QString inserted = input.mid(prefix, input.size() - prefix - suffix);

        // If the untouched head and tail alone pass the limit, no cut of the insertion can help,
        // so the edit is refused.
        const std::size_t kept = toCp932(head + tail)->size();
        if (kept > CodePageEdit::MaxBytes) {
            QApplication::beep();
            return Invalid;
        }
        // With kept 250, four double-byte characters get 5 bytes, and a cut on a character
        // boundary keeps two.
        std::string cut =
            cutToBytes(*toCp932(inserted), CodePageEdit::MaxBytes - kept);
        const QString fitting = fromCp932(cut);
        QApplication::beep();
        input = head + fitting + tail;
        // The cursor goes just after the fitted insertion.
        pos = static_cast<int>(head.size() + fitting.size());
        return Acceptable;
    }

private:
    CodePageEdit& m_edit;
};

} // namespace

CodePageEdit::CodePageEdit(QWidget* parent) : QLineEdit(parent) {
    // textChanged follows validation, so during validate this still holds the text before the
    // edit.
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_acceptedText = text; });
    setValidator(new CodePageValidator(*this)); // owned by this edit through the parent
}

std::string CodePageEdit::cp932Text() const {
    return toCp932(text()).value_or(std::string());
}

void CodePageEdit::setCp932Text(const std::string& text) { setText(fromCp932(fittedText(text))); }

} // namespace tintlace
