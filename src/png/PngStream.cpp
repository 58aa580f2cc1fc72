/*
 * Writes one bitmap, and with an animation its further frames, as a PNG through the buffered
 * stream's WriteByte and WriteMDWord. WriteStream clears the per-write state and checks the
 * bitmap. It then writes the header chunks, the image, any frames and IEND in a fixed order. Once
 * the bitmap is accepted, a guard object ends the deflate stream and frees the row buffers however
 * the write ends. Compressed bytes reach the file through WriteIDAT, the flush procedure the
 * constructor installs in PNGInfo: it wraps each filled output buffer in an IDAT chunk, or in an
 * fdAT chunk with a sequence number while FrameData is set. GetBufMem lays out the row, scratch
 * and batch buffers in one aligned block, which FreeBufMem releases.
 */
#include "png/PngStream.h"

#include "png/Sfunc.h"

#include <zlib.h>

#include <algorithm>
#include <bit>

namespace tintlace {

TPNGWriteStream::TPNGWriteStream() {
    // The static WriteIDAT receives only the TZLIBInfo, so it finds this stream again through
    // Owner.
    PNGInfo.Owner = this;
    PNGInfo.FlushProc = &TPNGWriteStream::WriteIDAT;
}

TPNGWriteStream::~TPNGWriteStream() = default;

void TPNGWriteStream::SetIDATSize(int size) {
    if (size < MinIDATSize || size > MaxIDATSize)
        throw EPNGError(PngErrWriterIDATSize);
    IDATSize = size;
}

void TPNGWriteStream::WriteChunk(std::uint32_t type, const void* data, int length) {
    WriteChunk(type, nullptr, 0, data, length);
}

void TPNGWriteStream::WriteChunk(std::uint32_t type, const std::uint8_t* head, int headLength,
                                 const void* data, int length) {
    // Null data or a length of 0 or less counts as no data: neither the length field nor the CRC
    // includes it, so WriteChunk(type, nullptr, 0) gives an empty chunk, as IEND needs.
    const bool hasData = data != nullptr && length > 0;
    WriteMDWord(headLength + (hasData ? length : 0));
    WriteMDWord(static_cast<int>(type));
    // The CRC covers the type and the data but not the length; the type goes in as its four bytes,
    // most significant first, the order pngChunkType packs the name in.
    const unsigned char typeBytes[4] = {
        static_cast<unsigned char>(type >> 24), static_cast<unsigned char>(type >> 16),
        static_cast<unsigned char>(type >> 8), static_cast<unsigned char>(type)};
    uLong crc = crc32(0L, typeBytes, 4);
    if (headLength > 0) {
        WriteByte(head, headLength);
        crc = crc32(crc, head, static_cast<uInt>(headLength));
    }
    if (hasData) {
        WriteByte(data, length);
        crc = crc32(crc, static_cast<const Bytef*>(data), static_cast<uInt>(length));
    }
    WriteMDWord(static_cast<int>(crc));
}

int TPNGWriteStream::WriteIDAT(TZLIBInfo& info) {
    auto* self = static_cast<TPNGWriteStream*>(info.Owner);
    if (!self->FrameData) {
        // The whole filled part of OutBuf becomes one chunk, so chunk size follows the output
        // buffer size; returning 0 lets flushOutput free the buffer for reuse.
        self->WriteChunk(pngChunkType("IDAT"), info.OutBuf.get(), info.pendingBytes());
        return 0;
    }
    // Each fdAT takes the next sequence number, written most significant byte first: 258 gives 0,
    // 0, 1, 2.
    const std::uint32_t sequence = self->SequenceNumber++;
    const std::uint8_t head[4] = {
        static_cast<std::uint8_t>(sequence >> 24), static_cast<std::uint8_t>(sequence >> 16),
        static_cast<std::uint8_t>(sequence >> 8), static_cast<std::uint8_t>(sequence)};
    self->WriteChunk(pngChunkType("fdAT"), head, 4, info.OutBuf.get(), info.pendingBytes());
    return 0;
}

void TPNGWriteStream::WriteStream() {
    // These are cleared so that an earlier write leaves no alpha bitmap, frame mode or sequence
    // count behind.
    AlphaBitmap = nullptr;
    HasAlpha = false;
    OpaqueAlpha = false;
    GrayOutput = false;
    FrameData = false;
    SequenceNumber = 0;

    // A PNG needs at least one pixel, and palette output needs a palette: refuse before any
    // byte is written rather than produce a file no decoder accepts.
    if (Bitmap == nullptr || Bitmap->isEmpty())
        throw EPNGError(PngErrEmptyImage);

    // However the steps below end, the deflate state and the row buffers go.
    struct Release {
        TPNGWriteStream& self;
        ~Release() {
            ZLIBEncodeFinish(self.PNGInfo);
            self.FreeBufMem();
        }
    } release{*this};

    SrcBits = colorBits(Bitmap->pixelFormat());
    // 15- and 16-bit pixels are widened to 24 bits for the work rows; every other depth is kept.
    WorkBits = (SrcBits == 15 || SrcBits == 16) ? 24 : SrcBits;
    if (!GrayScale && WorkBits <= 8 && Bitmap->palette().empty())
        throw EPNGError(PngErrNoPalette);
    // An alpha source is used only when it is a separate 8-bit bitmap of the same size; any other
    // is ignored without an error.
    if (AlphaSource != nullptr && AlphaSource != Bitmap && !AlphaSource->isEmpty() &&
        AlphaSource->width() == Bitmap->width() && AlphaSource->height() == Bitmap->height() &&
        AlphaSource->pixelFormat() == PixelFormat::pf8bit)
        AlphaBitmap = AlphaSource;
    OpaqueAlpha = AlphaBitmap == nullptr && animated() && WorkBits > 8 && FramesStoreChanges();
    // When OpaqueAlpha is set, OpaqueRow holds one zero (opaque) per pixel of a row; otherwise it
    // is empty.
    OpaqueRow.assign(OpaqueAlpha ? static_cast<std::size_t>(Bitmap->width()) : 0, 0);

    StartCallBack();
    SetCallBackParam(1, 10, 30);
    if (WriteSignature) {
        static const std::uint8_t signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
        WriteByte(signature, 8);
    }
    WriteIHDR();
    // acTL follows IHDR directly, ahead of the other header chunks; PLTE comes before bKGD and
    // tRNS, which can refer to palette indices.
    if (animated())
        WriteacTL();
    WritetIME();
    WritetEXt();
    WriteTextMes("Software", "TLCPNG ver 3.4");
    WritetpNg();
    WritegIFg();
    WritegAMA();
    WritecHRM();
    WritesBIT();
    WritePLTE();
    WritebKGD();
    WritetRNS();
    WritepHYs();
    DoCallBack(10);
    // An abort from the callback returns without IEND; the Release guard still frees the deflate
    // state and the buffers.
    if (Aborted)
        return;
    if (animated())
        WritefcTL();
    WriteImage();
    if (Aborted)
        return;
    if (animated())
        WriteFrames();
    if (Aborted)
        return;
    WriteChunk(pngChunkType("IEND"), nullptr, 0);
    EndCallBack();
}

const std::uint8_t* TPNGWriteStream::AlphaRow(int y) const {
    // Without an alpha bitmap, every row shares the one all-opaque OpaqueRow.
    return AlphaBitmap != nullptr ? AlphaBitmap->scanLine(y) : OpaqueRow.data();
}

void TPNGWriteStream::GetBufMem() {
    FreeBufMem();
    // Each row slot is a multiple of 32 and at least 8 bytes longer than the packed row: width 100
    // at 24 bits gives 300 bytes, and (300 + 39) / 32 * 32 = 320.
    const int line = (GetLineSize(Bitmap->width(), PNGInfo.PixelBits) + 39) / 32 * 32;
    // The adaptive choice's colour bits: a power of two of bytes, 8 a pixel (none otherwise).
    const int seen =
        PNGInfo.FilterType == gpfJust
            ? static_cast<int>(std::bit_ceil(8 * static_cast<unsigned>(Bitmap->width())))
            : 0;
    // Behind the four rows and the colour bits: the batch of rows waiting for deflate, at
    // least two rows (each row is shorter than `line`) and 8 bytes of slack.
    const int batch = std::max(16384, 2 * line);
    // With gpfJust, width 100 gives bit_ceil(800) = 1024 colour bytes. The extra 32 bytes cover
    // the shift to a 32-byte boundary below, which is at most 31 bytes.
    const std::size_t size = 4 * static_cast<std::size_t>(line) + seen + 32 + batch + 8;
    BufMem = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    const auto address = reinterpret_cast<std::uintptr_t>(BufMem.get());
    // base is the first 32-aligned byte of the block; the four rows, the colour bits and the batch
    // follow it in that order.
    std::uint8_t* base = BufMem.get() + ((32 - address % 32) % 32);
    PNGInfo.CurLine = base;
    PNGInfo.PrevLine = base + line;
    PNGInfo.OutLine = base + 2 * static_cast<std::size_t>(line);
    PNGInfo.TrialLine = base + 3 * static_cast<std::size_t>(line);
    PNGInfo.ColorSeen = base + 4 * static_cast<std::size_t>(line);
    PNGInfo.ColorSeenBytes = seen;
    PNGInfo.Batch = PNGInfo.ColorSeen + seen;
    PNGInfo.BatchCapacity = batch;
    PNGInfo.BatchUsed = 0;
}

void TPNGWriteStream::FreeBufMem() {
    BufMem.reset();
    // Every pointer into the freed block is cleared, so none points into freed memory.
    PNGInfo.CurLine = PNGInfo.PrevLine = PNGInfo.OutLine = PNGInfo.TrialLine = nullptr;
    PNGInfo.ColorSeen = nullptr;
    PNGInfo.ColorSeenBytes = 0;
    PNGInfo.Batch = nullptr;
    PNGInfo.BatchCapacity = PNGInfo.BatchUsed = 0;
}

} // namespace tintlace
