/*
 * Finds what changed between two frames of an animated PNG and encodes that change as small as it
 * can. changedBox bounds the differing pixels. cropPixels and pixelsOverPrevious build the
 * candidate pixel sets from that box, and filterPixels turns pixels into filtered PNG rows.
 * encodeFrameChange ranks the candidates and filters by deflating a sample of each at a fixed
 * level, then deflates only the winner at the requested effort. Callers pass one FrameScratch from
 * frame to frame so its buffers are reused.
 */
#include "png/PngFrames.h"

#include "png/PngFilter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <span>

namespace tintlace {

// The vector's size constructor zero-fills the pixels, so a new image is all zero bytes
// (transparent black when the last byte is alpha).
PngPixels::PngPixels(int w, int h, int bytesPerPixel)
    : width(w), height(h), bpp(bytesPerPixel),
      bytes(static_cast<std::size_t>(w) * bytesPerPixel * h) {}

// Both images must share width, height and bpp; rows are compared whole first so unchanged rows
// cost one memcmp.
std::optional<PngFrameBox> changedBox(const PngPixels& previous, const PngPixels& current) {
    const std::size_t rowBytes = current.rowBytes();
    int top = -1, bottom = -1;
    // left starts past the last column and right before the first, so the first changed row sets
    // both; after that the box only widens.
    int left = current.width, right = -1;
    for (int y = 0; y < current.height; ++y) {
        const std::uint8_t* a = previous.row(y);
        const std::uint8_t* b = current.row(y);
        if (std::memcmp(a, b, rowBytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        // Only the part outside the columns known to change needs a look.
        int x = 0;
        // The scan stops at the first differing pixel or at the current left edge, whichever comes
        // first; a row changing at x=5 when left is 3 stops at 3 without looking further.
        while (x < left && std::memcmp(a + x * current.bpp, b + x * current.bpp,
                                       static_cast<std::size_t>(current.bpp)) == 0)
            ++x;
        left = std::min(left, x);
        // Scans leftward from the last column down to the known right edge, mirroring the left
        // scan.
        int r = current.width - 1;
        while (r > right && std::memcmp(a + r * current.bpp, b + r * current.bpp,
                                        static_cast<std::size_t>(current.bpp)) == 0)
            --r;
        right = std::max(right, r);
    }
    if (top < 0)
        return std::nullopt;
    // Example: changes in rows 2..4 spanning columns 10..19 give {10, 2, 10, 3}.
    return PngFrameBox{left, top, right - left + 1, bottom - top + 1};
}

// The box must lie inside image; out is resized, not reallocated, when its capacity suffices.
void cropPixels(const PngPixels& image, const PngFrameBox& box, PngPixels& out) {
    out.width = box.width;
    out.height = box.height;
    out.bpp = image.bpp;
    out.bytes.resize(out.rowBytes() * box.height);
    for (int y = 0; y < box.height; ++y)
        std::memcpy(out.row(y), image.row(box.y + y) + static_cast<std::size_t>(box.x) * image.bpp,
                    out.rowBytes());
}

// bpp 2 and 4 are the layouts with alpha as the last byte; others cannot express a see-through
// pixel.
bool pixelsOverPrevious(const PngPixels& previous, const PngPixels& current, const PngFrameBox& box,
                        PngPixels& out) {
    const int bpp = current.bpp;
    if (bpp != 2 && bpp != 4)
        return false;
    out.width = box.width;
    out.height = box.height;
    out.bpp = bpp;
    out.bytes.resize(out.rowBytes() * box.height);
    for (int y = 0; y < box.height; ++y) {
        const std::size_t offset = static_cast<std::size_t>(box.x) * bpp;
        const std::uint8_t* a = previous.row(box.y + y) + offset;
        const std::uint8_t* b = current.row(box.y + y) + offset;
        std::uint8_t* o = out.row(y);
        for (int x = 0; x < box.width; ++x, a += bpp, b += bpp, o += bpp) {
            // An unchanged pixel becomes all zero bytes, so blending it leaves the pixel below as
            // it was.
            if (std::memcmp(a, b, static_cast<std::size_t>(bpp)) == 0) {
                std::memset(o, 0, static_cast<std::size_t>(bpp));
                continue;
            }
            // A changed pixel with partial alpha would be mixed with the old pixel by blending,
            // not replace it, so this way is refused; out may be half written when false is
            // returned.
            if (b[bpp - 1] != 255)
                return false;
            std::memcpy(o, b, static_cast<std::size_t>(bpp));
        }
    }
    return true;
}

// Each output row is n+1 bytes: the filter-type byte that FilterRow writes first, then the n
// filtered bytes.
void filterPixels(const PngPixels& image, PngRowFilters filters, std::vector<std::uint8_t>& out) {
    const int n = static_cast<int>(image.rowBytes());
    const int bpp = image.bpp;
    out.resize((static_cast<std::size_t>(n) + 1) * image.height);
    // The row above the first row counts as all zeros, as PNG filtering requires.
    const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(n));
    std::vector<std::uint8_t> trial(static_cast<std::size_t>(n) + 1);
    std::vector<std::uint8_t> seen;
    // Only PerRow needs the colour table; its size is 8 times the width rounded up to a power of
    // two, e.g. width 100 gives 1024.
    if (filters == PngRowFilters::PerRow)
        seen.resize(std::bit_ceil(8 * static_cast<unsigned>(std::max(image.width, 1))));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* cur = image.row(y);
        const std::uint8_t* prev = y > 0 ? image.row(y - 1) : zeros.data();
        std::uint8_t* o = out.data() + (static_cast<std::size_t>(n) + 1) * y;
        switch (filters) {
        case PngRowFilters::None:
            FilterRow(pfbNone, cur, prev, n, bpp, o);
            break;
        case PngRowFilters::Sub:
            FilterRow(pfbSub, cur, prev, n, bpp, o);
            break;
        case PngRowFilters::Up:
            FilterRow(pfbUp, cur, prev, n, bpp, o);
            break;
        case PngRowFilters::Paeth:
            FilterRow(pfbPaeth, cur, prev, n, bpp, o);
            break;
        case PngRowFilters::PerRow: {
            // The unfiltered row is written first, so it stands whenever no filter beats it or the
            // row has few colours.
            FilterRow(pfbNone, cur, prev, n, bpp, o);
            if (RowHasFewColors(cur, n, bpp, seen.data(), static_cast<int>(seen.size())))
                break;
            // The unfiltered cost is the residual sum of the raw bytes, which equal the bytes
            // filter None produces.
            std::uint64_t best = ResidualSum(cur, n);
            for (int type = pfbSub; type <= pfbPaeth; ++type) {
                FilterRow(type, cur, prev, n, bpp, trial.data());
                // The type byte at trial[0] is skipped, so every cost covers the same n bytes.
                const std::uint64_t cost = ResidualSum(trial.data() + 1, n);
                // Strict less keeps the earlier type on a tie, so None wins ties, then Sub before
                // Up before Paeth.
                if (cost < best) {
                    best = cost;
                    std::memcpy(o, trial.data(), trial.size());
                }
            }
            break;
        }
        }
    }
}

namespace {

// Pixels up to this many bytes are tried whole; larger ones by a sample of about as many.
constexpr std::size_t WholeTrialBytes = std::size_t{1} << 18;
// An image is split into strips only when it is at least four strips (128 pixels) wide.
constexpr int StripPixels = 32;
constexpr int BandRows = 8;
// The libdeflate level the ways and filters are compared at.
constexpr int TrialLevel = 3;

// The part of `image` a trial compresses: all of a small image; else strips of StripPixels
// columns, every row of them, spread evenly over the width and set side by side (pictures of
// text are wide); else, for a narrow image, bands of BandRows rows spread over the height.
// Such a sample ranks the ways of storing the image at a fraction of the work.
const PngPixels& trialSample(const PngPixels& image, PngPixels& sample) {
    // The returned reference is either image itself or sample, so callers must use the result and
    // not assume sample was filled.
    if (image.bytes.size() <= WholeTrialBytes)
        return image;
    sample.bpp = image.bpp;
    const std::size_t stripBytes =
        static_cast<std::size_t>(StripPixels) * image.bpp * static_cast<std::size_t>(image.height);
    // Example: 4000x400 at bpp 4 gives strips of 51200 bytes, within the quarter limit of 65536,
    // so strips = min(262144/51200, 4000/32) = 5.
    if (image.width >= 4 * StripPixels && stripBytes <= WholeTrialBytes / 4) {
        const int strips = static_cast<int>(std::min<std::size_t>(
            WholeTrialBytes / stripBytes, static_cast<std::size_t>(image.width / StripPixels)));
        const int span = image.width - StripPixels;
        sample.width = strips * StripPixels;
        sample.height = image.height;
        sample.bytes.resize(sample.rowBytes() * image.height);
        const std::size_t bytes = static_cast<std::size_t>(StripPixels) * image.bpp;
        for (int y = 0; y < image.height; ++y) {
            std::uint8_t* out = sample.row(y);
            for (int i = 0; i < strips; ++i, out += bytes) {
                const auto x = static_cast<std::size_t>(
                    strips > 1 ? static_cast<std::int64_t>(span) * i / (strips - 1) : 0);
                std::memcpy(out, image.row(y) + x * image.bpp, bytes);
            }
        }
        return sample;
    }
    const int bands =
        static_cast<int>(std::max<std::size_t>(WholeTrialBytes / (image.rowBytes() * BandRows), 1));
    // The step is never below BandRows, so bands never overlap; e.g. 100 pixels wide at bpp 4 and
    // 10000 rows gives 81 bands, step 123.
    const int step = std::max(image.height / bands, BandRows);
    sample.width = image.width;
    sample.height = 0;
    sample.bytes.clear();
    for (int top = 0; top < image.height; top += step) {
        // The last band is cut at the image bottom.
        const int rows = std::min(BandRows, image.height - top);
        sample.bytes.insert(sample.bytes.end(), image.row(top),
                            image.row(top) + image.rowBytes() * rows);
        sample.height += rows;
    }
    return sample;
}

// One candidate for storing the frame: the pixels to filter and deflate, where they go, and
// whether they blend over the frame before; the pointers are to current or to scratch members, so
// they are valid only until scratch is reused.
struct Way {
    const PngPixels* pixels;
    PngFrameBox box;
    bool blendOver;
};

} // namespace

void encodeFrameChange(const PngPixels& previous, const PngPixels& current, PngEffort effort,
                       FrameScratch& scratch, EncodedFrame& frame) {
    const PngFrameBox whole{0, 0, current.width, current.height};
    const std::optional<PngFrameBox> changed = changedBox(previous, current);
    if (!changed) {
        // Nothing moved: one pixel, transparent over the frame before, or itself again.
        const bool alpha = current.bpp == 2 || current.bpp == 4;
        PngPixels pixel(1, 1, current.bpp);
        // With alpha the pixel stays zero, fully transparent, and blends over; without alpha it
        // repeats the top-left pixel, so replacing it changes nothing.
        if (!alpha)
            std::memcpy(pixel.row(0), current.row(0), static_cast<std::size_t>(current.bpp));
        filterPixels(pixel, PngRowFilters::None, scratch.rows);
        frame.box = {0, 0, 1, 1};
        frame.blendOver = alpha;
        deflateForEffort(scratch.rows.data(), scratch.rows.size(), effort, frame.data);
        return;
    }
    cropPixels(current, *changed, scratch.region);
    const bool over = pixelsOverPrevious(previous, current, *changed, scratch.over);

    std::vector<Way> ways;
    // The whole frame is a separate way only when the changed box is smaller than it.
    if (!(*changed == whole))
        ways.push_back({&current, whole, false});
    ways.push_back({&scratch.region, *changed, false});
    if (over)
        ways.push_back({&scratch.over, *changed, true});

    // ways is never empty, and the first trial's size is below the maximum, so bestWay is always
    // set before it is used.
    const Way* bestWay = nullptr;
    PngRowFilters bestFilters = PngRowFilters::None;
    std::size_t bestSize = std::numeric_limits<std::size_t>::max();
    for (const Way& way : ways) {
        // scratch.sample is reused by each way, so the sample is valid only within this iteration.
        const PngPixels& sample = trialSample(*way.pixels, scratch.sample);
        // Scaled to the whole, samples of ways of different sizes compare fairly.
        const double scale = static_cast<double>(way.pixels->bytes.size()) /
                             static_cast<double>(std::max<std::size_t>(sample.bytes.size(), 1));
        // Large frames try the filters that win for pictures of text; small ones every one.
        static constexpr PngRowFilters every[] = {PngRowFilters::None, PngRowFilters::PerRow,
                                                  PngRowFilters::Up, PngRowFilters::Sub,
                                                  PngRowFilters::Paeth};
        const std::span<const PngRowFilters> tried(
            every, way.pixels->bytes.size() <= WholeTrialBytes ? 5 : 3);
        for (const PngRowFilters filters : tried) {
            filterPixels(sample, filters, scratch.rows);
            // frame.data serves as trial output here and is overwritten by the final deflate
            // below.
            deflateWithLibdeflate(scratch.rows.data(), scratch.rows.size(), TrialLevel, frame.data);
            const auto size =
                static_cast<std::size_t>(static_cast<double>(frame.data.size()) * scale);
            // Strict less keeps the earliest way on a tie, which is the whole frame when it is
            // present.
            if (size < bestSize) {
                bestSize = size;
                bestWay = &way;
                bestFilters = filters;
            }
        }
    }
    // The winner is filtered again on all of its pixels, not the sample, before the real deflate.
    filterPixels(*bestWay->pixels, bestFilters, scratch.rows);
    frame.box = bestWay->box;
    frame.blendOver = bestWay->blendOver;
    deflateForEffort(scratch.rows.data(), scratch.rows.size(), effort, frame.data);
}

} // namespace tintlace
