#pragma once
// A tab widget whose tabs all have one width, their captions bold or not. Drawn by the widget
// style itself: a style sheet on the tab widget would also reach every control on its pages,
// giving them the application's font instead of the window's and re-polishing them on show.
#include <QTabWidget>

namespace tintlace {

class FixedWidthTabs : public QTabWidget {
    Q_OBJECT
public:
    FixedWidthTabs(QWidget* parent, int tabWidth, bool boldCaptions);
};

} // namespace tintlace
