#pragma once
// The names by which the command line, batch files and the settings file spell the design's
// choices: one list for each, so that every place reads and writes the same words.
#include "engine/CharTable.h"
#include "engine/ColorSpaces.h"

#include <optional>
#include <span>
#include <string_view>

namespace tintlace {

template <class Choice> struct NamedChoice {
    const char* name;
    Choice value;
};

// gradation, impact, neon3, neon2
std::span<const NamedChoice<PatternKind>> patternNames();
// none, impact, small, big, wide, top
std::span<const NamedChoice<StyleKind>> styleNames();
// srgb, oklab, oklch
std::span<const NamedChoice<ColorSpace>> colorSpaceNames();

template <class Choice>
std::optional<Choice> choiceNamed(std::span<const NamedChoice<Choice>> names,
                                  std::string_view name) {
    for (const NamedChoice<Choice>& named : names)
        if (name == named.name)
            return named.value;
    return std::nullopt;
}

template <class Choice>
const char* nameOfChoice(std::span<const NamedChoice<Choice>> names, Choice value) {
    for (const NamedChoice<Choice>& named : names)
        if (named.value == value)
            return named.name;
    return "";
}

} // namespace tintlace
