#pragma once
// The web outputs of an animation: a small HTML document whose style sheet moves the colours
// with a CSS animation that steps through the frames and loops. A style sheet may stand only
// in a page's head (and an inline style cannot hold @keyframes), so the output is a whole
// document, in UTF-8 as HTML requires: its <style> goes into the head of the page it is pasted
// into, its element into the body. Under `prefers-reduced-motion: reduce` nothing moves and the
// still colours show.
//
//   <!DOCTYPE html> <html lang> <head> <meta charset> <title>text</title>
//   <style> .tintlace-1a2b3c4d ... @keyframes ... @media (prefers-reduced-motion:reduce) ...
//   </style> </head> <body> the element </body> </html>
//
// Every name the style sheet makes carries a hash of the document, so that two of them pasted
// into one page keep apart.
#include "engine/CharTable.h"
#include "markup/CssGradient.h"
#include "markup/MarkupOptions.h"

#include <string>
#include <vector>

namespace tintlace {

struct MovingPage {
    // Frame k (from 0, the still): the colours of characters 1..count.
    std::vector<std::vector<Color>> frameColors;
    int frameMs = 80; // how long each frame shows
    // The language of the document as <html lang> names it ("ja", "en"); none when empty.
    std::string language;
};

// The web markup's element (buildWebMarkup) with each character, or each run of characters
// that change colour alike, given @keyframes of its colours through the frames. The inline
// colours are the still's. UTF-8 text, lines ending in CRLF.
std::string buildMovingWebMarkup(const CharTable& still, const MarkupOptions& options,
                                 const MovingPage& page);

// The CSS gradient's element (buildCssGradient) with the loop gradient
// (cssLoopGradientDeclarations) moved to the right by its own width over the frames, a frame
// a step. The impact and neon patterns, which the CSS gradient writes as the web markup, move
// as buildMovingWebMarkup moves them.
std::string buildMovingCssGradient(const CharTable& still, const MarkupOptions& options,
                                   const GradientStops& stops, const MovingPage& page);

} // namespace tintlace
