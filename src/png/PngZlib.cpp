/*
 * Drives one zlib deflate stream for the PNG writer. Rows are filtered into a batch, the batch is
 * compressed into OutBuf, and every full OutBuf, then the partial last one, goes to the owner's
 * FlushProc. ZLIBEncodeInit comes first and pngWriteLine runs once per row. pngFlushRows and
 * ZLIBEncodeFlush then close one zlib stream and reset it for the next, and ZLIBEncodeFinish frees
 * everything. SelectRowFilter chooses each row's filter, using TrialLine as scratch.
 */
#include "png/PngZlib.h"

#include "png/PngTypes.h"

#include <cstring>
#include <new>
#include <utility>

namespace tintlace {

ZDeflate::~ZDeflate() {
    if (m_active)
        deflateEnd(&m_stream); // only reached on an error path; its result has no use there
}

int ZDeflate::init(int level) {
    if (m_active)
        end();
    // Null allocators make zlib use its own; the stream counts as active only once deflateInit2
    // returns Z_OK, so a failed init leaves nothing to end.
    m_stream = z_stream{};
    m_stream.zalloc = Z_NULL;
    m_stream.zfree = Z_NULL;
    m_stream.opaque = Z_NULL;
    const int result = deflateInit2(&m_stream, level, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY);
    m_active = result == Z_OK;
    return result;
}

int ZDeflate::deflate(int flush) {
    return m_active ? ::deflate(&m_stream, flush) : Z_STREAM_ERROR;
}

int ZDeflate::reset() {
    return m_active ? deflateReset(&m_stream) : Z_STREAM_ERROR;
}

int ZDeflate::end() {
    if (!m_active)
        return Z_STREAM_ERROR;
    // Cleared before deflateEnd, so a second end or the destructor does not end the stream again.
    m_active = false;
    return deflateEnd(&m_stream);
}

namespace {

// Hands the filled output buffer to FlushProc and makes the whole buffer free again.
int flushOutput(TZLIBInfo& info) {
    const int result = info.FlushProc ? info.FlushProc(info) : 0;
    // On a non-zero result the buffer is left as it is and that result stops the encoding.
    if (result != 0)
        return result;
    z_stream& z = info.ZStream.stream();
    z.next_out = info.OutBuf.get();
    z.avail_out = static_cast<uInt>(info.OutBufSize);
    return 0;
}

} // namespace

int ZLIBEncodeInit(TZLIBInfo& info, int level, int bufsize) {
    // Sizes out of range fall back: 0 and 300000 both give 32768.
    if (bufsize <= 0 || bufsize >= 262144)
        bufsize = 32768;
    if (info.OutBuf)
        ZLIBEncodeFinish(info);
    info.OutBuf.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(bufsize)]);
    if (!info.OutBuf)
        return -1;
    info.OutBufSize = bufsize;
    if (info.ZStream.init(level) != Z_OK)
        return -1;
    z_stream& z = info.ZStream.stream();
    z.next_out = info.OutBuf.get();
    z.avail_out = static_cast<uInt>(bufsize);
    return 0;
}

int ZLIBEncode(TZLIBInfo& info, const void* data, int length) {
    z_stream& z = info.ZStream.stream();
    z.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    z.avail_in = length > 0 ? static_cast<uInt>(length) : 0;
    int result = Z_OK;
    // Output is handed on only when OutBuf is full; a partial buffer waits for more input or for
    // ZLIBEncodeFlush. A length of 0 or less runs no deflate and returns Z_OK.
    while (z.avail_in > 0) {
        result = info.ZStream.deflate(Z_NO_FLUSH);
        if (result < 0)
            return result;
        if (z.avail_out == 0) {
            const int flushed = flushOutput(info);
            if (flushed != 0)
                return flushed;
        }
    }
    return result;
}

int ZLIBEncodeFlush(TZLIBInfo& info) {
    z_stream& z = info.ZStream.stream();
    for (;;) {
        // Z_FINISH is repeated until Z_STREAM_END, and OutBuf is handed on each time it fills; any
        // negative code becomes -1.
        const int result = info.ZStream.deflate(Z_FINISH);
        if (result < 0)
            return -1;
        if (result == Z_STREAM_END)
            break;
        if (z.avail_out == 0) {
            const int flushed = flushOutput(info);
            if (flushed != 0)
                return flushed;
        }
    }
    // The last partial buffer goes out only when it holds bytes, so no empty chunk follows a
    // stream that ended on a full buffer.
    if (info.pendingBytes() > 0) {
        const int flushed = flushOutput(info);
        if (flushed != 0)
            return flushed;
    }
    // The stream is reset rather than ended, so a later image or frame reuses it at the same
    // level.
    return info.ZStream.reset() == Z_OK ? 0 : -1;
}

int ZLIBEncodeFinish(TZLIBInfo& info) {
    if (info.OutBuf) {
        info.OutBuf.reset();
        info.OutBufSize = 0;
    }
    return info.ZStream.end();
}

void SelectRowFilter(TPNGInfo& info) {
    // Bytes per pixel are rounded up: 1 for 1 and 4 bits, 3 for 24, 4 for 32. n leaves out the
    // filter-type byte.
    const int bpp = (info.PixelBits + 7) / 8;
    const int n = info.LineBytes - 1;
    if (info.FilterType != gpfJust) {
        // gpfNone to gpfPaeth are one above the PNG filter numbers, so gpfSub (2) selects filter
        // type 1.
        const int type = info.FilterType <= gpfPaeth ? info.FilterType - 1 : pfbNone;
        FilterRow(type, info.CurLine, info.PrevLine, n, bpp, info.OutLine);
        return;
    }
    // Indices and packed pixels are no magnitudes that neighbours predict. Colour rows are
    // judged by how their colours recur; grey levels recur in any wide row, so grey rows are
    // not.
    if (info.PaletteRows || info.PixelBits < 8 ||
        (bpp >= 3 && RowHasFewColors(info.CurLine, n, bpp, info.ColorSeen, info.ColorSeenBytes))) {
        FilterRow(pfbNone, info.CurLine, info.PrevLine, n, bpp, info.OutLine);
        return;
    }
    // The unfiltered row is the raw row: its cost needs no copy, which is made only if it wins.
    int bestType = pfbNone;
    // The raw row is its own unfiltered residual, so its cost needs no FilterRow; the trial costs
    // skip their filter-type byte.
    std::uint64_t best = ResidualSum(info.CurLine, n);
    for (int type = pfbSub; type <= pfbPaeth; ++type) {
        FilterRow(type, info.CurLine, info.PrevLine, n, bpp, info.TrialLine);
        const std::uint64_t cost = ResidualSum(info.TrialLine + 1, n);
        // Only a strictly smaller cost wins, so a tie keeps the earlier type. The winner's buffer
        // becomes OutLine, and the old OutLine becomes scratch for the next trial.
        if (cost < best) {
            best = cost;
            bestType = type;
            std::swap(info.OutLine, info.TrialLine);
        }
    }
    // If no filter beat None, OutLine was never written, so the unfiltered row is made now.
    if (bestType == pfbNone)
        FilterRow(pfbNone, info.CurLine, info.PrevLine, n, bpp, info.OutLine);
}

std::uint8_t* pngBatchSlot(TPNGInfo& info, int& result) {
    result = 0;
    // With capacity 16384 and 16000 bytes used, a 400-byte row does not fit: the waiting rows are
    // compressed first, and the row starts the emptied batch.
    if (info.BatchUsed + info.LineBytes > info.BatchCapacity) {
        result = pngFlushRows(info);
        if (result < 0)
            return nullptr;
    }
    return info.Batch + info.BatchUsed;
}

int pngFlushRows(TPNGInfo& info) {
    if (info.BatchUsed == 0)
        return 0;
    if (info.Collected != nullptr) {
        // Collected rows skip deflate here, to be compressed whole later.
        info.Collected->insert(info.Collected->end(), info.Batch, info.Batch + info.BatchUsed);
        info.BatchUsed = 0;
        return 0;
    }
    const int result = ZLIBEncode(info, info.Batch, info.BatchUsed);
    // The batch is emptied even when deflate fails.
    info.BatchUsed = 0;
    return result;
}

int pngWriteLine(TPNGInfo& info) {
    int result = 0;
    std::uint8_t* slot = pngBatchSlot(info, result);
    if (slot == nullptr)
        return result;
    // The candidates are built in the batch slot and the trial buffer; when a trial row wins,
    // it is copied into the slot.
    std::uint8_t* const trial = info.TrialLine;
    // Pointing OutLine at the slot lets the None row or the first winner land directly in the
    // batch.
    info.OutLine = slot;
    SelectRowFilter(info);
    if (info.OutLine != slot) {
        std::memcpy(slot, info.OutLine, static_cast<std::size_t>(info.LineBytes));
        info.OutLine = slot;
    }
    // A swap may have left TrialLine pointing into the batch; restoring it keeps the next row's
    // trials out of the batch.
    info.TrialLine = trial;
    info.BatchUsed += info.LineBytes;
    return result;
}

} // namespace tintlace
