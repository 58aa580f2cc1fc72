#pragma once
// Conforming HTML for today's pages: no FONT tag, the text read once by assistive technology,
// and the coloured characters merged into runs.
//
//   <span style="font-family:...;font-weight:bold;font-style:italic;font-size:42px">
//   <span style="position:absolute;...">whole text</span>
//   <span aria-hidden="true"><span style="color:#ff0000">AB</span> ...</span></span>
#include "engine/CharTable.h"
#include "markup/MarkupOptions.h"

#include <string>

namespace tintlace {

// Hides an element from sight but not from screen readers.
extern const char* const VisuallyHiddenStyle;

// The declarations of the whole text, joined by ";": family, weight, style and, under NoStyle,
// the common size; empty when there are none.
std::string webFontDeclarations(const CharTable& table, const MarkupOptions& options);

// UTF-8 text ending in CRLF. The wrapper carries family, weight, style and, under NoStyle, the
// common size; otherwise each run carries its style-sheet size. Colours are "#rrggbb", sizes
// px or pt as the style-sheet markup writes them; a line per run and the final "<br>" follow
// the same options. "&", "<", ">" and '"' are written as character references.
std::string buildWebMarkup(const CharTable& table, const MarkupOptions& options);

} // namespace tintlace
