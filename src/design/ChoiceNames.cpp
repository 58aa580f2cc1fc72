/*
 * Keeps the three name lists as static constexpr arrays, so the spans they return stay valid for
 * the whole run. choiceNamed and nameOfChoice search a list in the order written here, and the
 * first match wins. "impact" names both a pattern and a style; that does no harm, since each list
 * is searched on its own.
 */
#include "design/ChoiceNames.h"

namespace tintlace {

std::span<const NamedChoice<PatternKind>> patternNames() {
    static constexpr NamedChoice<PatternKind> names[] = {{"gradation", PatternKind::Gradation},
                                                         {"impact", PatternKind::Impact},
                                                         {"neon3", PatternKind::ThreeColorNeon},
                                                         {"neon2", PatternKind::TwoColorNeon}};
    return names;
}

std::span<const NamedChoice<StyleKind>> styleNames() {
    static constexpr NamedChoice<StyleKind> names[] = {
        {"none", StyleKind::NoStyle}, {"impact", StyleKind::Impact}, {"small", StyleKind::Small},
        {"big", StyleKind::Big},      {"wide", StyleKind::Wide},     {"top", StyleKind::Top}};
    return names;
}

std::span<const NamedChoice<ColorSpace>> colorSpaceNames() {
    static constexpr NamedChoice<ColorSpace> names[] = {
        {"srgb", ColorSpace::Srgb}, {"oklab", ColorSpace::Oklab}, {"oklch", ColorSpace::Oklch}};
    return names;
}

} // namespace tintlace
