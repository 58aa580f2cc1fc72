#pragma once
// Undo and redo of the whole design, wherever the focus is.
class QLineEdit;

namespace tintlace {

// Makes `edit` leave the undo and redo keys (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) to the window's
// shortcuts instead of undoing its own typing: its typing is a part of the design's history.
void leaveUndoKeysToWindow(QLineEdit& edit);

} // namespace tintlace
