// The image data of TPNGWriteStream: rows in pass order, converted, filtered and deflated
// into one zlib stream that leaves as IDAT chunks.
#include "png/Adam7.h"
#include "png/PngStream.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tintlace {

namespace {
// Source bytes per pixel for the pass geometry; 1- and 4-bit sources count pixels.
int sourceBytesPerPixel(int srcBits) {
    switch (srcBits) {
    case 15:
    case 16:
        return 2;
    case 24:
        return 3;
    case 32:
        return 4;
    default:
        return 1;
    }
}
} // namespace

void TPNGWriteStream::SetPassGeometry(int startCol, int colStep, int passWidth) {
    const int bytes = sourceBytesPerPixel(SrcBits);
    PassWidth = passWidth;
    PassStartCol = startCol;
    PassColStep = colStep;
    PassStartByte = startCol * bytes;
    PassByteStep = colStep * bytes;
}

void TPNGWriteStream::WriteImage() {
    if (Effort != PngEffort::Normal) {
        WriteImageAtOnce();
        return;
    }
    PNGInfo.FilterType = Filter;
    GetBufMem();
    const int level = (CompressLevel >= 0 && CompressLevel <= 9) ? CompressLevel : -1;
    if (ZLIBEncodeInit(PNGInfo, level, IDATSize) != 0)
        throw EPNGError(PngErrWriteImage);
    EncodeRows();
    // The end of the stream must reach the file: a failure here is a write error, not a
    // silently truncated picture.
    if (pngFlushRows(PNGInfo) < 0 || ZLIBEncodeFlush(PNGInfo) < 0 ||
        ZLIBEncodeFinish(PNGInfo) != Z_OK)
        throw EPNGError(PngErrWriteImage);
    FreeBufMem();
}

void TPNGWriteStream::WriteImageAtOnce() {
    // The filters to try: the one asked for and, for the smallest file, the per-row choice.
    std::vector<int> filters{Filter};
    if (Effort == PngEffort::Smallest && Filter != gpfJust)
        filters.push_back(gpfJust);
    std::vector<std::uint8_t> best;
    std::size_t bestSize = 0;
    for (const int filter : filters) {
        std::vector<std::uint8_t> rows;
        PNGInfo.FilterType = filter;
        PNGInfo.Collected = &rows;
        GetBufMem();
        EncodeRows();
        const int flushed = pngFlushRows(PNGInfo);
        PNGInfo.Collected = nullptr;
        FreeBufMem();
        if (flushed < 0)
            throw EPNGError(PngErrWriteImage);
        if (Aborted)
            return;
        if (filters.size() == 1) {
            best = std::move(rows);
            break;
        }
        // The ways are ranked at libdeflate's top level; only the winner goes to Zopfli.
        const std::size_t size = deflateWithLibdeflate(rows.data(), rows.size(), 12).size();
        if (best.empty() || size < bestSize) {
            best = std::move(rows);
            bestSize = size;
        }
    }
    WriteImageData(deflateForEffort(best.data(), best.size(), Effort));
}

void TPNGWriteStream::WriteImageData(const std::vector<std::uint8_t>& stream) {
    for (std::size_t at = 0; at < stream.size(); at += static_cast<std::size_t>(IDATSize)) {
        const int length = static_cast<int>(
            std::min<std::size_t>(stream.size() - at, static_cast<std::size_t>(IDATSize)));
        if (!FrameData) {
            WriteChunk(pngChunkType("IDAT"), stream.data() + at, length);
            continue;
        }
        const std::uint32_t sequence = SequenceNumber++;
        const std::uint8_t head[4] = {
            static_cast<std::uint8_t>(sequence >> 24), static_cast<std::uint8_t>(sequence >> 16),
            static_cast<std::uint8_t>(sequence >> 8), static_cast<std::uint8_t>(sequence)};
        WriteChunk(pngChunkType("fdAT"), head, 4, stream.data() + at, length);
    }
}

void TPNGWriteStream::EncodeRows() {
    if (GrayOutput && SrcBits <= 8)
        SetGrayScalePaletteIndex();
    const int w = Bitmap->width();
    const int h = Bitmap->height();
    const bool adam7 = Interlace == gptAdam7;
    SetCallBackParam(1, adam7 ? adam7TotalRows(h) : h, 0);

    static constexpr Adam7Pass wholeImage[1] = {{0, 1, 0, 1}};
    const Adam7Pass* passes = adam7 ? Adam7Passes.data() : wholeImage;
    const int passCount = adam7 ? static_cast<int>(Adam7Passes.size()) : 1;

    // With filter None no row needs the row above.
    const bool plainRows = PNGInfo.FilterType == gpfNone || PNGInfo.FilterType > gpfPaeth;
    std::uint8_t* const rowBuffer = PNGInfo.CurLine;
    int c = 1;
    for (int pass = 0; pass < passCount && !Aborted; ++pass) {
        const Adam7Pass& p = passes[pass];
        const int passWidth = adam7Count(w, p.startCol, p.colStep);
        const int passRows = adam7Count(h, p.startRow, p.rowStep);
        if (passWidth == 0 || passRows == 0)
            continue;
        SetPassGeometry(p.startCol, p.colStep, passWidth);
        PNGInfo.LineBytes =
            static_cast<int>((static_cast<std::int64_t>(PassWidth) * PNGInfo.PixelBits + 7) / 8) +
            1;
        std::memset(PNGInfo.PrevLine, 0, static_cast<std::size_t>(PNGInfo.LineBytes));
        for (int r = p.startRow; r < h; r += p.rowStep) {
            const std::uint8_t* alpha = HasAlpha ? AlphaRow(r) : nullptr;
            if (plainRows) {
                // Filter type 0: the converted row is the filtered row, so it is made in place
                // in the batch, behind its type byte.
                int result = 0;
                std::uint8_t* slot = pngBatchSlot(PNGInfo, result);
                if (slot == nullptr)
                    throw EPNGError(PngErrWriteImage);
                slot[0] = pfbNone;
                PNGInfo.CurLine = slot + 1;
                GetLinePixels(Bitmap->scanLine(r), alpha);
                if (!Password.empty() && OnEncode)
                    OnEncode(*this, PNGInfo.CurLine, PNGInfo.LineBytes - 1, c - 1, Password);
                PNGInfo.CurLine = rowBuffer;
                PNGInfo.BatchUsed += PNGInfo.LineBytes;
            } else {
                GetLinePixels(Bitmap->scanLine(r), alpha);
                if (!Password.empty() && OnEncode)
                    OnEncode(*this, PNGInfo.CurLine, PNGInfo.LineBytes - 1, c - 1, Password);
                if (pngWriteLine(PNGInfo) < 0)
                    throw EPNGError(PngErrWriteImage);
                std::swap(PNGInfo.CurLine, PNGInfo.PrevLine);
            }
            if (c % 4 == 2 || h < 4)
                DoCallBack(c);
            ++c;
            if (Aborted)
                break;
        }
    }
}

void TPNGWriteStream::CheckFrame(const TPNGAnimation::Frame& frame) const {
    const tintlace::Bitmap* image = frame.Image;
    const bool fits = image != nullptr && image->width() == Bitmap->width() &&
                      image->height() == Bitmap->height() &&
                      image->pixelFormat() == Bitmap->pixelFormat() &&
                      image->palette() == Bitmap->palette();
    const bool alphaFits = AlphaBitmap == nullptr
                               ? frame.Alpha == nullptr
                               : frame.Alpha != nullptr &&
                                     frame.Alpha->width() == Bitmap->width() &&
                                     frame.Alpha->height() == Bitmap->height() &&
                                     frame.Alpha->pixelFormat() == PixelFormat::pf8bit;
    if (!fits || !alphaFits)
        throw EPNGError(PngErrFrame);
}

bool TPNGWriteStream::FramesStoreChanges() const {
    return !Animation->WholeFrames && Interlace != gptAdam7 && WorkBits >= 8 &&
           !(!Password.empty() && OnEncode);
}

void TPNGWriteStream::CurrentPixels(PngPixels& pixels) {
    pixels.width = Bitmap->width();
    pixels.height = Bitmap->height();
    pixels.bpp = PNGInfo.PixelBits / 8;
    // Room for one whole line beyond the last row: GetLinePixels writes a line of LineSize bytes,
    // which for some pixel layouts is longer than the row kept here.
    pixels.bytes.resize(pixels.rowBytes() * pixels.height + static_cast<std::size_t>(LineSize));
    if (GrayOutput && SrcBits <= 8)
        SetGrayScalePaletteIndex();
    SetPassGeometry(0, 1, Bitmap->width());
    // GetLinePixels writes where CurLine points: here, straight into the pixels.
    std::uint8_t* const saved = PNGInfo.CurLine;
    for (int y = 0; y < pixels.height; ++y) {
        PNGInfo.CurLine = pixels.row(y);
        GetLinePixels(Bitmap->scanLine(y), HasAlpha ? AlphaRow(y) : nullptr);
    }
    PNGInfo.CurLine = saved;
}

void TPNGWriteStream::WriteFrameChanges() {
    PngPixels previous, current;
    CurrentPixels(previous);
    FrameScratch scratch;
    EncodedFrame encoded;
    for (int k = 1; k <= Animation->FrameCount; ++k) {
        // Checked against the frame before it, which fits the first.
        const TPNGAnimation::Frame frame = Animation->FrameAt(k);
        CheckFrame(frame);
        Bitmap = frame.Image;
        AlphaBitmap = frame.Alpha;
        CurrentPixels(current);
        encodeFrameChange(previous, current, Effort, scratch, encoded);
        WritefcTL(encoded.box, encoded.blendOver);
        WriteImageData(encoded.data);
        std::swap(previous, current);
        DoCallBack(k);
        if (Aborted)
            break;
    }
}

void TPNGWriteStream::WriteFrames() {
    // The first frame's bitmaps come back when the frames are written or one fails.
    struct Restore {
        TPNGWriteStream& writer;
        const tintlace::Bitmap* const image = writer.Bitmap;
        const tintlace::Bitmap* const alpha = writer.AlphaBitmap;
        ~Restore() {
            writer.Bitmap = image;
            writer.AlphaBitmap = alpha;
            writer.FrameData = false;
        }
    } restore{*this};
    FrameData = true;
    if (FramesStoreChanges()) {
        SetCallBackParam(1, Animation->FrameCount, 0);
        WriteFrameChanges();
        return;
    }
    for (int k = 1; k <= Animation->FrameCount; ++k) {
        // Checked against the frame before it, which fits the first.
        const TPNGAnimation::Frame frame = Animation->FrameAt(k);
        CheckFrame(frame);
        Bitmap = frame.Image;
        AlphaBitmap = frame.Alpha;
        WritefcTL();
        WriteImage();
        if (Aborted)
            break;
    }
}

} // namespace tintlace
