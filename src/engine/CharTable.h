#pragma once
// The per-character table that every output is made from: characters 1..count of the text,
// each with its colour, its opacity and its two sizes. Slot 0 is never used; slots above count keep
// whatever an earlier, longer text left there (the style-sheet output reads cssSizes[1]
// even for an empty text).
#include "platform/Color.h"

#include <array>
#include <cstdint>
#include <string>

namespace tintlace {

enum class PatternKind { Gradation, Impact, ThreeColorNeon, TwoColorNeon };
enum class StyleKind { NoStyle, Impact, Small, Big, Wide, Top };

struct CharTable {
    static constexpr int Capacity = 511;

    static constexpr std::array<std::uint8_t, Capacity + 1> allOpaque() {
        std::array<std::uint8_t, Capacity + 1> alphas{};
        alphas.fill(255);
        return alphas;
    }

    int count = 0;
    std::array<std::string, Capacity + 1> chars{};
    std::array<Color, Capacity + 1> colors{};
    std::array<std::uint8_t, Capacity + 1> alphas = allOpaque(); // 0 transparent .. 255 opaque
    std::array<int, Capacity + 1> htmlSizes{};
    std::array<int, Capacity + 1> cssSizes{};
};

} // namespace tintlace
