/*
 * Support code for the PNG tests. It splits a PNG file into CRC-checked chunks, decodes it with
 * libpng into rows of one byte per sample, and computes from a source bitmap the colour type,
 * depth and rows the encoder must produce. For animated files, parseAnimation turns each frame
 * into a PNG file of its own. composedFrames then decodes those files in order and draws each one
 * over a copy of the frame before it. Errors that libpng raises are collected in a ReadState and
 * come back out of decodeWithLibpng as std::runtime_error once setjmp has caught the jump.
 */
#include "PngTestSupport.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>
#include <stdexcept>

namespace tintlace::pngtest {

namespace {
// Reads a big-endian value: the bytes 00 00 01 02 give 258.
std::uint32_t readBE32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}
} // namespace

// Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so it takes 12 bytes
// more than its data. Parsing starts after the 8-byte signature and must end exactly at the end of
// the file; a partial header throws. IEND is not required here.
std::vector<Chunk> parseChunks(const Bytes& file) {
    static const std::uint8_t signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (file.size() < 8 || std::memcmp(file.data(), signature, 8) != 0)
        throw std::runtime_error("no PNG signature");
    std::vector<Chunk> chunks;
    std::size_t pos = 8;
    while (pos < file.size()) {
        if (file.size() - pos < 12)
            throw std::runtime_error("truncated chunk header");
        const std::uint32_t length = readBE32(&file[pos]);
        // The bound is checked against the bytes remaining, so no pos + length sum can overflow.
        // Lengths above 2^31-1 are rejected, as the PNG format forbids them.
        if (length > 0x7FFFFFFF || file.size() - pos - 12 < length)
            throw std::runtime_error("chunk length runs past the end");
        Chunk chunk;
        chunk.type.assign(reinterpret_cast<const char*>(&file[pos + 4]), 4);
        chunk.data.assign(file.begin() + static_cast<long>(pos + 8),
                          file.begin() + static_cast<long>(pos + 8 + length));
        // The CRC covers the type and the data but not the length field, starting from zlib's
        // initial value 0.
        const uLong crc = crc32(0L, &file[pos + 4], 4 + length);
        if (readBE32(&file[pos + 8 + length]) != crc)
            throw std::runtime_error("bad CRC in " + chunk.type);
        chunks.push_back(std::move(chunk));
        pos += 12 + length;
    }
    return chunks;
}

std::vector<std::string> chunkTypes(const std::vector<Chunk>& chunks) {
    std::vector<std::string> types;
    for (const Chunk& c : chunks)
        types.push_back(c.type);
    return types;
}

// Returns only the first match. The pointer points into `chunks` and is valid only while that
// vector lives unchanged.
const Chunk* findChunk(const std::vector<Chunk>& chunks, const std::string& type) {
    for (const Chunk& c : chunks)
        if (c.type == type)
            return &c;
    return nullptr;
}

// Joins the IDAT payloads in file order. Chunks between IDATs are skipped, not reported.
Bytes idatStream(const std::vector<Chunk>& chunks) {
    Bytes stream;
    for (const Chunk& c : chunks)
        if (c.type == "IDAT")
            stream.insert(stream.end(), c.data.begin(), c.data.end());
    return stream;
}

// Inflates into a 16 KiB buffer until Z_STREAM_END. Any other result throws, including the buffer
// error inflate gives when the input runs out before the stream ends.
Bytes inflateAll(const Bytes& stream) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        throw std::runtime_error("inflateInit failed");
    Bytes out;
    std::uint8_t buffer[16384];
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        result = inflate(&z, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            inflateEnd(&z);
            throw std::runtime_error("inflate failed");
        }
        out.insert(out.end(), buffer, buffer + (sizeof buffer - z.avail_out));
    }
    // Input left over after Z_STREAM_END means there are bytes after the zlib stream. That is
    // checked before inflateEnd, which would release the state.
    const bool trailing = z.avail_in != 0;
    inflateEnd(&z);
    if (trailing)
        throw std::runtime_error("bytes after the end of the zlib stream");
    return out;
}

namespace {

// Shared by the read callback (through the io pointer) and the error callbacks (through the error
// pointer). pos is the offset of the next unread byte of *file.
struct ReadState {
    const Bytes* file;
    std::size_t pos;
    std::string error;
    std::vector<std::string> warnings;
};

// A request past the end of the file calls png_error. That goes through onError and jumps back to
// decodeWithLibpng rather than reading out of bounds.
void readData(png_structp png, png_bytep out, png_size_t count) {
    auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
    if (state->file->size() - state->pos < count)
        png_error(png, "read past the end of the file");
    std::memcpy(out, state->file->data() + state->pos, count);
    state->pos += count;
}

// Must not return to libpng. It saves the message and jumps to the setjmp in decodeWithLibpng,
// which rethrows the message.
void onError(png_structp png, png_const_charp message) {
    static_cast<ReadState*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

// Collects warnings without stopping the decode; the tests then require the list to be empty.
void onWarning(png_structp png, png_const_charp message) {
    static_cast<ReadState*>(png_get_error_ptr(png))->warnings.emplace_back(message);
}

} // namespace

// rowPointers and out are declared before setjmp, so the error path does not depend on locals
// created after the jump point. The setjmp must be in place before png_set_read_fn and any call
// that can fail.
Decoded decodeWithLibpng(const Bytes& file) {
    ReadState state{&file, 0, {}, {}};
    Decoded out;
    std::vector<png_bytep> rowPointers;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, onError, onWarning);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw std::runtime_error("libpng: " + state.error);
    }
    png_set_read_fn(png, &state, readData);
    png_read_info(png, info);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    out.bitDepth = png_get_bit_depth(png, info);
    out.colorType = png_get_color_type(png, info);
    out.interlace = png_get_interlace_type(png, info);
    // Depths below 8 are unpacked to one byte per sample but not scaled: a 4-bit 15 stays 15. That
    // lets the tests compare raw indices and grey levels.
    if (out.bitDepth < 8)
        png_set_packing(png);
    // libpng then combines the seven Adam7 passes inside png_read_image, so an interlaced file
    // yields the same full rows as a plain one.
    png_set_interlace_handling(png);
    // Refreshes the info after the packing and interlace settings, so the channel count and row
    // width match the transformed rows.
    png_read_update_info(png, info);
    out.channels = png_get_channels(png, info);
    out.rows.assign(
        static_cast<std::size_t>(out.height),
        Bytes(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.channels)));
    rowPointers.resize(out.rows.size());
    for (std::size_t i = 0; i < out.rows.size(); ++i)
        rowPointers[i] = out.rows[i].data();
    png_read_image(png, rowPointers.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    out.warnings = state.warnings;
    return out;
}

namespace {

struct Rgb {
    int red, green, blue;
};

// Fills the low bits by repeating the top ones: 31 gives 248|7 = 255 and 16 gives 128|4 = 132.
// widen6 does the same for six bits: 63 gives 255.
int widen5(int v) {
    return (v << 3) | (v >> 2);
}
int widen6(int v) {
    return (v << 2) | (v >> 4);
}

// A 1-bit row is read with the most significant bit first: x = 9 is bit 6 of byte 1. For 4 bits,
// an even x is the high nibble.
int indexAt(const Bitmap& b, int x, int y) {
    const std::uint8_t* row = b.scanLine(y);
    switch (b.pixelFormat()) {
    case PixelFormat::pf1bit:
        return (row[x / 8] >> (7 - x % 8)) & 1;
    case PixelFormat::pf4bit:
        return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 15;
    default:
        return row[x];
    }
}

// The 15- and 16-bit formats are little-endian words. In 15-bit, red is bits 10-14, green bits 5-9
// and blue bits 0-4, and the top bit is ignored; 16-bit uses 5-6-5. The 24- and 32-bit formats
// store blue, green, red, and the fourth byte of pf32bit is ignored.
Rgb colorAt(const Bitmap& b, int x, int y) {
    const std::uint8_t* row = b.scanLine(y);
    switch (b.pixelFormat()) {
    case PixelFormat::pf15bit: {
        const int w = row[2 * x] | row[2 * x + 1] << 8;
        return {widen5(w >> 10 & 31), widen5(w >> 5 & 31), widen5(w & 31)};
    }
    case PixelFormat::pf16bit: {
        const int w = row[2 * x] | row[2 * x + 1] << 8;
        return {widen5(w >> 11 & 31), widen6(w >> 5 & 63), widen5(w & 31)};
    }
    case PixelFormat::pf24bit:
        return {row[3 * x + 2], row[3 * x + 1], row[3 * x]};
    case PixelFormat::pf32bit:
        return {row[4 * x + 2], row[4 * x + 1], row[4 * x]};
    default:
        throw std::logic_error("not a true-colour format");
    }
}

// The weights sum to 256, so luma >> 8 stays within 0..255: white gives 65280 >> 8 = 255.
int luma(int r, int g, int b) {
    return 77 * r + 150 * g + 29 * b;
}

} // namespace

// The output picks a colour type from the PNG standard. An indexed source without grey gives
// palette (3) at the source depth. Grey gives 0, or 4 with alpha, at the indexed depth or 8. True
// colour gives RGB (2), or RGBA (6) with alpha. Alpha applies only to true-colour sources or to
// 8-bit grey indexed ones; 1- and 4-bit grey and palette output ignore it.
Expected expectedImage(const Bitmap& source, const Bitmap* alpha, bool grayScale) {
    Expected e;
    const int bits = storageBits(source.pixelFormat());
    const bool indexed = bits <= 8;
    const bool useAlpha = alpha != nullptr && (!indexed || (grayScale && bits == 8));
    const Palette& pal = source.palette();
    if (indexed && !grayScale) {
        e = {bits, 3, 1, {}};
    } else if (grayScale) {
        e = {indexed ? bits : 8, useAlpha ? 4 : 0, useAlpha ? 2 : 1, {}};
    } else {
        e = {8, useAlpha ? 6 : 2, useAlpha ? 4 : 3, {}};
    }
    // An index at or past the end of the palette counts as black (0).
    const auto entryLuma = [&](int i) {
        if (i >= static_cast<int>(pal.size()))
            return 0;
        return luma(pal[i].red, pal[i].green, pal[i].blue);
    };
    // For 1-bit grey, when entry 0 is brighter than entry 1 at 8-bit levels, every sample is
    // flipped. For example, a palette of {white, black} maps index 0 to sample 1.
    const bool invert1 = bits == 1 && !pal.empty() && entryLuma(0) / 256 > entryLuma(1) / 256;
    for (int y = 0; y < source.height(); ++y) {
        Bytes row;
        for (int x = 0; x < source.width(); ++x) {
            if (indexed) {
                const int index = indexAt(source, x, y);
                int sample = index;
                // Grey samples come from the entry's luma: 4-bit divides by 4096 (65280 / 4096 =
                // 15 at most), 8-bit divides by 256. An empty palette leaves the raw index as the
                // sample.
                if (grayScale && !pal.empty()) {
                    if (bits == 1)
                        sample = invert1 ? 1 - index : index;
                    else if (bits == 4)
                        sample = entryLuma(index) / 4096;
                    else
                        sample = entryLuma(index) / 256;
                }
                row.push_back(static_cast<std::uint8_t>(sample));
            } else {
                const Rgb c = colorAt(source, x, y);
                if (grayScale) {
                    row.push_back(static_cast<std::uint8_t>(luma(c.red, c.green, c.blue) >> 8));
                } else {
                    row.push_back(static_cast<std::uint8_t>(c.red));
                    row.push_back(static_cast<std::uint8_t>(c.green));
                    row.push_back(static_cast<std::uint8_t>(c.blue));
                }
            }
            // The alpha byte is inverted: 0 in the alpha bitmap becomes 255 (opaque in PNG), and
            // 255 becomes 0. Only byte x of each 8-bit alpha row is read.
            if (useAlpha)
                row.push_back(static_cast<std::uint8_t>(255 - alpha->scanLine(y)[x]));
        }
        e.rows.push_back(std::move(row));
    }
    return e;
}

// The target bits are cleared before the new index is ORed in, so a pixel can be overwritten. For
// 1 bit and x = 10, the mask is 0x80 >> 2 = 0x20 in byte 1.
void setIndex(Bitmap& bitmap, int x, int y, int index) {
    std::uint8_t* row = bitmap.scanLine(y);
    switch (bitmap.pixelFormat()) {
    case PixelFormat::pf1bit:
        row[x / 8] = static_cast<std::uint8_t>((row[x / 8] & ~(0x80 >> x % 8)) |
                                               ((index & 1) << (7 - x % 8)));
        break;
    case PixelFormat::pf4bit:
        row[x / 2] = x % 2 == 0 ? static_cast<std::uint8_t>((row[x / 2] & 0x0F) | index << 4)
                                : static_cast<std::uint8_t>((row[x / 2] & 0xF0) | (index & 15));
        break;
    default:
        row[x] = static_cast<std::uint8_t>(index);
        break;
    }
}

// An indexed bitmap draws three values for each palette entry, then one index per pixel taken
// modulo the size. The draw order is fixed, so the same generator state gives the same bitmap.
// True-colour bitmaps get random bytes up to bytesPerLine, including bits that colorAt ignores.
void fillRandom(Bitmap& bitmap, std::mt19937& random, int paletteSize) {
    const int bits = storageBits(bitmap.pixelFormat());
    if (bits <= 8) {
        const int size = paletteSize > 0 ? paletteSize : 1 << bits;
        Palette palette(static_cast<std::size_t>(size));
        for (PaletteEntry& e : palette)
            e = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                 static_cast<std::uint8_t>(random()), 0};
        bitmap.setPalette(palette);
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                setIndex(bitmap, x, y, static_cast<int>(random() % static_cast<unsigned>(size)));
        return;
    }
    for (int y = 0; y < bitmap.height(); ++y) {
        std::uint8_t* row = bitmap.scanLine(y);
        for (int i = 0; i < bitmap.bytesPerLine(); ++i)
            row[i] = static_cast<std::uint8_t>(random());
    }
}

Bitmap randomBitmap(int width, int height, PixelFormat format, std::mt19937& random,
                    int paletteSize) {
    Bitmap b(width, height, format);
    fillRandom(b, random, paletteSize);
    return b;
}

// Returns "?" for a value outside the listed formats.
const char* formatName(PixelFormat format) {
    switch (format) {
    case PixelFormat::pf1bit:
        return "pf1bit";
    case PixelFormat::pf4bit:
        return "pf4bit";
    case PixelFormat::pf8bit:
        return "pf8bit";
    case PixelFormat::pf15bit:
        return "pf15bit";
    case PixelFormat::pf16bit:
        return "pf16bit";
    case PixelFormat::pf24bit:
        return "pf24bit";
    case PixelFormat::pf32bit:
        return "pf32bit";
    }
    return "?";
}

namespace {

std::uint32_t bigEndian32(const Bytes& data, std::size_t at) {
    return static_cast<std::uint32_t>(data[at]) << 24 | data[at + 1] << 16 | data[at + 2] << 8 |
           data[at + 3];
}

// Follows the fcTL layout: sequence, width, height, x and y are 4 bytes each, the delay numerator
// and denominator 2 bytes each, then dispose and blend 1 byte each, 26 bytes in all. A wrong size
// is reported, but the fields are still read.
FrameControl frameControlOf(const Chunk& fcTL) {
    const Bytes& d = fcTL.data;
    EXPECT_EQ(d.size(), 26u);
    return {bigEndian32(d, 0),
            bigEndian32(d, 4),
            bigEndian32(d, 8),
            bigEndian32(d, 12),
            bigEndian32(d, 16),
            d[20] << 8 | d[21],
            d[22] << 8 | d[23],
            d[24],
            d[25]};
}

// Writes the length, then type plus data, then the CRC over type plus data, which is the form
// parseChunks checks.
void appendChunk(Bytes& file, const char* type, const Bytes& data) {
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(static_cast<std::uint8_t>(data.size() >> shift));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    file.insert(file.end(), typed.begin(), typed.end());
    const uLong crc = crc32(0, typed.data(), static_cast<uInt>(typed.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(static_cast<std::uint8_t>(crc >> shift));
}

} // namespace

// fcTL and fdAT share one sequence counter that starts at 0 in file order: fcTL 0, IDAT, fcTL 1,
// fdAT 2, and so on. Each fcTL opens a new data buffer. IDAT may only feed the first frame. fdAT
// feeds the most recent frame, without its 4-byte sequence number. PLTE and tRNS are copied into
// every frame's file.
ParsedAnimation parseAnimation(const Bytes& file) {
    ParsedAnimation parsed;
    const std::vector<Chunk> chunks = parseChunks(file);
    const Chunk* header = findChunk(chunks, "IHDR");
    std::vector<Bytes> data; // the image data of each frame
    std::uint32_t nextSequence = 0;
    bool seenImageData = false;
    // The chunks a frame's own file needs besides IHDR and its data.
    std::vector<const Chunk*> palette;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "acTL") {
            EXPECT_FALSE(seenImageData) << "acTL comes before the image data";
            parsed.frameCount = bigEndian32(chunk.data, 0);
            parsed.plays = bigEndian32(chunk.data, 4);
        } else if (chunk.type == "PLTE" || chunk.type == "tRNS") {
            palette.push_back(&chunk);
        } else if (chunk.type == "fcTL") {
            parsed.controls.push_back(frameControlOf(chunk));
            EXPECT_EQ(parsed.controls.back().sequence, nextSequence++);
            data.emplace_back();
        } else if (chunk.type == "IDAT") {
            seenImageData = true;
            EXPECT_EQ(data.size(), 1u) << "the default image is the first frame";
            data.back().insert(data.back().end(), chunk.data.begin(), chunk.data.end());
        } else if (chunk.type == "fdAT") {
            EXPECT_EQ(bigEndian32(chunk.data, 0), nextSequence++);
            data.back().insert(data.back().end(), chunk.data.begin() + 4, chunk.data.end());
        }
    }
    // Each frame's IHDR copies the original and overwrites only its first 8 bytes with the frame's
    // width and height, big-endian; depth, colour type and interlace stay as they were. For i = 5
    // the byte is height >> 16.
    for (std::size_t k = 0; k < data.size(); ++k) {
        Bytes ihdr = header->data;
        for (int i = 0; i < 8; ++i) // width and height of the frame
            ihdr[i] = static_cast<std::uint8_t>(
                (i < 4 ? parsed.controls[k].width : parsed.controls[k].height) >>
                (24 - 8 * (i % 4)));
        Bytes png = {137, 80, 78, 71, 13, 10, 26, 10};
        appendChunk(png, "IHDR", ihdr);
        for (const Chunk* chunk : palette)
            appendChunk(png, chunk->type.c_str(), chunk->data);
        appendChunk(png, "IDAT", data[k]);
        appendChunk(png, "IEND", {});
        parsed.frames.push_back(std::move(png));
    }
    return parsed;
}

// Frame 0 must be the whole image with blend 0, and is shown as decoded. Each later frame starts
// from a copy of the last shown canvas, with its rows placed at offset (x, y).
std::vector<Decoded> composedFrames(const ParsedAnimation& animation) {
    std::vector<Decoded> shown;
    for (std::size_t k = 0; k < animation.frames.size(); ++k) {
        const FrameControl& c = animation.controls.at(k);
        const Decoded part = decodeWithLibpng(animation.frames[k]);
        if (k == 0) {
            if (c.x != 0 || c.y != 0 || c.blend != 0)
                throw std::runtime_error("the first frame is not the whole image");
            shown.push_back(part);
            continue;
        }
        Decoded canvas = shown.back();
        if (c.dispose != 0)
            throw std::runtime_error("a dispose other than none");
        if (c.width == 0 || c.height == 0 ||
            c.x + c.width > static_cast<std::uint32_t>(canvas.width) ||
            c.y + c.height > static_cast<std::uint32_t>(canvas.height))
            throw std::runtime_error("a frame outside the image");
        // Two or four channels mean the last sample is alpha, which blend over needs.
        const int n = canvas.channels;
        const bool alpha = n == 2 || n == 4;
        for (std::uint32_t y = 0; y < c.height; ++y)
            for (std::uint32_t x = 0; x < c.width; ++x) {
                const std::uint8_t* source = part.rows[y].data() + x * n;
                std::uint8_t* target = canvas.rows[c.y + y].data() + (c.x + x) * n;
                if (c.blend == 1) {
                    if (!alpha)
                        throw std::runtime_error("blend over without alpha");
                    // Under blend over, a pixel with alpha 0 leaves the canvas as it is, and one
                    // with alpha 255 replaces it. Any other alpha throws.
                    if (source[n - 1] == 0)
                        continue;
                    if (source[n - 1] != 255)
                        throw std::runtime_error("partial alpha blended over");
                }
                std::memcpy(target, source, static_cast<std::size_t>(n));
            }
        shown.push_back(std::move(canvas));
    }
    return shown;
}

} // namespace tintlace::pngtest
