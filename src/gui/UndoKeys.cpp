#include "gui/UndoKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace tintlace {

namespace {

bool isHistoryKey(const QKeyEvent& key) {
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           key.keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
           key.keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}

// A line edit claims these keys before any shortcut sees them (it accepts the shortcut
// override). Left unclaimed, the key goes to the window's shortcuts; should it still arrive as
// a key press, the edit does not act on it.
class HistoryKeysFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) &&
            isHistoryKey(static_cast<QKeyEvent&>(*event))) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void leaveUndoKeysToWindow(QLineEdit& edit) {
    edit.installEventFilter(new HistoryKeysFilter(&edit)); // owned by the edit
}

} // namespace tintlace
