#pragma once
// Undo and redo: the designs a window has shown, as plain values.
//
// Each change records the design it replaced. Changes that continue one gesture (the drag of
// one slider, a run of typing in the text) carry the same non-empty gesture key and make one
// step together: only the design before the first of them is kept. A step of another key,
// an undo or a redo ends the gesture.
#include "design/Design.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tintlace {

class DesignHistory {
public:
    // The most steps kept; the oldest go first.
    static constexpr std::size_t MaxSteps = 200;

    // `before` is the design that `gesture`'s change replaced. An empty key never joins.
    void record(const Design& before, const std::string& gesture = {});
    // The design to show instead of `current` for one step back (or forward), or nullopt when
    // there is none; `current` becomes the step to go forward (back) to.
    std::optional<Design> undo(const Design& current);
    std::optional<Design> redo(const Design& current);

    bool canUndo() const { return !m_past.empty(); }
    bool canRedo() const { return !m_future.empty(); }
    std::size_t undoSteps() const { return m_past.size(); }

private:
    std::deque<Design> m_past;
    std::vector<Design> m_future;
    std::string m_gesture;
};

} // namespace tintlace
