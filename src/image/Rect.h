#pragma once
// A rectangle of image pixels with right and bottom exclusive: it is right - left pixels wide
// and bottom - top pixels high. The box of the drawn text may be inverted (bottom above top)
// when there is no text, so users check isEmptyBox before taking pixels out of it.

namespace tintlace {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// True when the rectangle holds no pixel: no width or no height (inverted counts as none).
constexpr bool isEmptyBox(const Rect& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// The part of `box` that lies inside an image of width x height pixels, so that a copy of it
// never reads outside the image. An empty result keeps isEmptyBox true.
Rect clipToImage(const Rect& box, int width, int height);

} // namespace tintlace
