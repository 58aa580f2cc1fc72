#pragma once
// Whole-buffer zlib streams for the image data: libdeflate for speed and for its top levels,
// Zopfli for the smallest stream it can find. Both write the zlib format (window of 32 KiB,
// Adler-32 behind), so every PNG reader takes their output as it takes zlib's.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tintlace {

// How hard the encoder works for a smaller file. Normal is the streaming zlib encoder as it
// always was; Fast and Smallest compress the whole image data at once.
enum class PngEffort : std::uint8_t { Fast, Normal, Smallest };

// The zlib stream of `size` bytes at libdeflate's `level` (1..12). Throws EPNGError
// (PngErrWriteImage) when the compressor cannot be set up.
std::vector<std::uint8_t> deflateWithLibdeflate(const std::uint8_t* data, std::size_t size,
                                                int level);
// The same into `out`, whose memory is reused.
void deflateWithLibdeflate(const std::uint8_t* data, std::size_t size, int level,
                           std::vector<std::uint8_t>& out);

// The zlib stream of `size` bytes by Zopfli, with as many iterations as keep the work within
// bounds for large inputs (15 for small ones, down to 1).
std::vector<std::uint8_t> deflateWithZopfli(const std::uint8_t* data, std::size_t size);

// The zlib stream for `effort`: Fast is libdeflate at a low level, Normal at a high one,
// Smallest the smaller of libdeflate's top level and (up to a few megabytes) Zopfli.
std::vector<std::uint8_t> deflateForEffort(const std::uint8_t* data, std::size_t size,
                                           PngEffort effort);
void deflateForEffort(const std::uint8_t* data, std::size_t size, PngEffort effort,
                      std::vector<std::uint8_t>& out);

} // namespace tintlace
