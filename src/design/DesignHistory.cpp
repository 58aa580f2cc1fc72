/*
 * Undo steps sit in a deque capped at MaxSteps and redo steps in a vector; record, undo and redo
 * move designs between the two.
 */
#include "design/DesignHistory.h"

namespace tintlace {

void DesignHistory::record(const Design& before, const std::string& gesture) {
    m_future.clear();
    // Three records keyed "size" in a row keep one step, the design before the first; an empty key
    // or an empty past always starts a new step.
    const bool continues = !gesture.empty() && gesture == m_gesture && !m_past.empty();
    m_gesture = gesture;
    if (continues)
        return;
    m_past.push_back(before);
    if (m_past.size() > MaxSteps)
        m_past.pop_front();
}

std::optional<Design> DesignHistory::undo(const Design& current) {
    // Clearing the key makes the next record a step of its own, even with the same key.
    m_gesture.clear();
    if (m_past.empty())
        return std::nullopt;
    Design previous = std::move(m_past.back());
    m_past.pop_back();
    m_future.push_back(current);
    return previous;
}

std::optional<Design> DesignHistory::redo(const Design& current) {
    m_gesture.clear();
    if (m_future.empty())
        return std::nullopt;
    Design next = std::move(m_future.back());
    m_future.pop_back();
    m_past.push_back(current);
    return next;
}

} // namespace tintlace
