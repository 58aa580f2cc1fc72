#include "png/PngDeflate.h"

#include "png/PngStream.h"

#include <libdeflate.h>
#include <zopfli/zlib_container.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

namespace tintlace {

namespace {

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const {
        libdeflate_free_compressor(compressor);
    }
};

struct ZopfliBuffer {
    unsigned char* data = nullptr;
    std::size_t size = 0;
    ~ZopfliBuffer() { std::free(data); }
};

// The compressor of a level, made once a thread: making one at the higher levels costs more
// than compressing a frame's trial.
libdeflate_compressor& compressorAt(int level) {
    thread_local std::array<std::unique_ptr<libdeflate_compressor, CompressorDeleter>, 13> made;
    auto& compressor = made[static_cast<std::size_t>(level)];
    if (!compressor)
        compressor.reset(libdeflate_alloc_compressor(level));
    if (!compressor)
        throw EPNGError(PngErrWriteImage);
    return *compressor;
}

// Levels of libdeflate for the efforts. Its levels above 9 search far harder for a few percent
// (3 % on the frames of bench/bench_png_anchors, at five to eight times the time), so Normal
// stays below them.
constexpr int FastLevel = 4;
constexpr int NormalLevel = 8;
constexpr int TopLevel = 12;
// Zopfli takes its turn up to this much data; beyond it, its time (minutes a frame) buys a
// percent or two over libdeflate's top level.
constexpr std::size_t ZopfliBytes = std::size_t{4} << 20;

} // namespace

void deflateWithLibdeflate(const std::uint8_t* data, std::size_t size, int level,
                           std::vector<std::uint8_t>& out) {
    libdeflate_compressor& compressor = compressorAt(std::clamp(level, 1, 12));
    out.resize(libdeflate_zlib_compress_bound(&compressor, size));
    const std::size_t written =
        libdeflate_zlib_compress(&compressor, data, size, out.data(), out.size());
    if (written == 0) // cannot happen with the bound's room
        throw EPNGError(PngErrWriteImage);
    out.resize(written);
}

std::vector<std::uint8_t> deflateWithLibdeflate(const std::uint8_t* data, std::size_t size,
                                                int level) {
    std::vector<std::uint8_t> out;
    deflateWithLibdeflate(data, size, level, out);
    return out;
}

std::vector<std::uint8_t> deflateWithZopfli(const std::uint8_t* data, std::size_t size) {
    ZopfliOptions options;
    ZopfliInitOptions(&options);
    // Zopfli's time grows with iterations times input: about 15 iterations of 64 KiB, or
    // fewer of more, but at least one.
    constexpr std::size_t budget = std::size_t{15} << 16;
    options.numiterations =
        static_cast<int>(std::clamp<std::size_t>(budget / std::max<std::size_t>(size, 1), 1, 15));
    ZopfliBuffer out;
    ZopfliZlibCompress(&options, data, size, &out.data, &out.size);
    return {out.data, out.data + out.size};
}

void deflateForEffort(const std::uint8_t* data, std::size_t size, PngEffort effort,
                      std::vector<std::uint8_t>& out) {
    switch (effort) {
    case PngEffort::Fast:
        deflateWithLibdeflate(data, size, FastLevel, out);
        return;
    case PngEffort::Normal:
        deflateWithLibdeflate(data, size, NormalLevel, out);
        return;
    case PngEffort::Smallest:
        deflateWithLibdeflate(data, size, TopLevel, out);
        if (size <= ZopfliBytes) {
            std::vector<std::uint8_t> zopfli = deflateWithZopfli(data, size);
            if (zopfli.size() < out.size())
                out = std::move(zopfli);
        }
        return;
    }
}

std::vector<std::uint8_t> deflateForEffort(const std::uint8_t* data, std::size_t size,
                                           PngEffort effort) {
    std::vector<std::uint8_t> out;
    deflateForEffort(data, size, effort, out);
    return out;
}

} // namespace tintlace
