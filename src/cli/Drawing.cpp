/*
 * Starts the drawing through its starter only when first asked, and looks font names up in the
 * drawing's list.
 */
#include "cli/Drawing.h"

#include "markup/FontNames.h"

namespace tintlace {

DrawingOnDemand::DrawingOnDemand(int& argc, char** argv, DrawingStarter start)
    : m_argc(argc), m_argv(argv), m_start(start) {}

DrawingOnDemand::~DrawingOnDemand() = default;

Drawing& DrawingOnDemand::get() {
    if (!m_drawing)
        m_drawing = m_start(m_argc, m_argv);
    return *m_drawing;
}

FontEntryFinder DrawingOnDemand::fontFinder() {
    // Captures this, so a call may start the drawing; a name not in the list gives nullopt.
    return [this](const std::string& name) -> std::optional<std::string> {
        const std::vector<std::string>& fontList = get().fontList();
        const int index = indexOfBareName(fontList, name);
        if (index < 0)
            return std::nullopt;
        return fontList[static_cast<std::size_t>(index)];
    };
}

} // namespace tintlace
