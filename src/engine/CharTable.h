#pragma once
// The per-character table that every output is made from: characters 1..Count of the text,
// each with its colour and its two sizes. Slot 0 is never used; slots above Count keep
// whatever an earlier, longer text left there (the style-sheet output reads CssSizes[1]
// even for an empty text).
#include "platform/Color.h"

#include <array>
#include <string>

namespace tintlace {

enum class PatternKind { Gradation, Impact, ThreeColorNeon, TwoColorNeon };
enum class StyleKind { NoStyle, Impact, Small, Big, Wide, Top };

struct CharTable {
    static constexpr int Capacity = 511;

    int Count = 0;
    std::array<std::string, Capacity + 1> Chars{};
    std::array<Color, Capacity + 1> Colors{};
    std::array<int, Capacity + 1> HtmlSizes{};
    std::array<int, Capacity + 1> CssSizes{};
};

} // namespace tintlace
