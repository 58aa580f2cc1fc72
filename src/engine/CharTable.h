#pragma once
// The per-character table that every output is made from: characters 1..count of the text,
// each with its colour and its two sizes. Slot 0 is never used; slots above count keep
// whatever an earlier, longer text left there (the style-sheet output reads cssSizes[1]
// even for an empty text).
#include "platform/Color.h"

#include <array>
#include <string>

namespace tintlace {

enum class PatternKind { Gradation, Impact, ThreeColorNeon, TwoColorNeon };
enum class StyleKind { NoStyle, Impact, Small, Big, Wide, Top };

struct CharTable {
    static constexpr int Capacity = 511;

    int count = 0;
    std::array<std::string, Capacity + 1> chars{};
    std::array<Color, Capacity + 1> colors{};
    std::array<int, Capacity + 1> htmlSizes{};
    std::array<int, Capacity + 1> cssSizes{};
};

} // namespace tintlace
