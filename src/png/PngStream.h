#pragma once
// The PNG writer: turns one bitmap into one PNG file, written through the buffered stream.
// WriteStream emits the signature, the header chunks (IHDR, tIME, tEXt, tpNg, gIFg, gAMA,
// cHRM, sBIT, PLTE, bKGD, tRNS, pHYs, each only when it has something to say), the image
// data as IDAT chunks of IDATSize bytes (the last one shorter), and IEND. An animation adds
// acTL after IHDR, an fcTL before the IDAT chunks, and an fcTL and fdAT chunks for every
// further frame before IEND.
//
//   bitmap row --GetLinePixels--> CurLine --SelectRowFilter--> OutLine --deflate--> OutBuf
//   OutBuf (full, or the rest at the end) --WriteIDAT--> WriteChunk --> 64 KiB buffer --> sink
#include "png/BufStream.h"
#include "png/PngDeflate.h"
#include "png/PngFrames.h"
#include "png/PngTypes.h"
#include "png/PngZlib.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tintlace {

// A chunk type as the 32-bit number whose bytes, most significant first, spell its name.
constexpr std::uint32_t pngChunkType(const char (&name)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[3]));
}

// The gAMA value for `gamma`: gamma x 100000 rounded to a 64-bit significand
// (platform/Extended.h), then truncated; 0 when that is not in 1..2^31 - 1 or gamma is not
// finite, and the chunk is left out.
std::uint32_t pngGammaValue(double gamma);

// The encoder's fixed error texts.
inline constexpr const char* PngErrWriterIDATSize =
    "Write PNG Param: Err IDAT Size(min:256  max:100000)";
inline constexpr const char* PngErrWriteImage = "Write Image (PNG): Write Error";
inline constexpr const char* PngErrEmptyImage = "Write PNG Param: Err Image Size(empty)";
inline constexpr const char* PngErrNoPalette = "Write PNG Param: Err Palette(no entries)";
inline constexpr const char* PngErrFrame = "Write PNG Param: Err Frame(size or format)";

class TPNGWriteStream : public TCustomGraphicWriteStream {
public:
    static constexpr int MinIDATSize = 256;
    static constexpr int MaxIDATSize = 100000;

    TPNGWriteStream();
    ~TPNGWriteStream() override;

    // 256..100000, else EPNGError and no change.
    void SetIDATSize(int size);
    int GetIDATSize() const { return IDATSize; }

    // Writes one chunk: length, type, data and the CRC of type and data.
    void WriteChunk(std::uint32_t type, const void* data, int length);
    // The same with the data made of `head` (at most 4 bytes) followed by `data`.
    void WriteChunk(std::uint32_t type, const std::uint8_t* head, int headLength, const void* data,
                    int length);
    // A tEXt chunk; nothing when the text is empty or the keyword longer than 79 bytes.
    void WriteTextMes(const std::string& keyword, const std::string& text);

    // Settings, set by the owner before SaveToStream.
    int CompressLevel = -1; // outside 0..9: zlib's default level
    TPNGFilterType Filter = gpfNone;
    TPNGInterlaceType Interlace = gptNone;
    bool GrayScale = false;
    Color BGColor = NoColor;
    Color TransColor = NoColor;
    std::string Comment;
    double Gamma = 0;
    TPNGUnitSpecifier UnitSpecifier = gpuAspect;
    std::int32_t PixelsPerUnitX = 0;
    std::int32_t PixelsPerUnitY = 0;
    std::array<std::uint8_t, 4> SignificantBits{}; // red, green, blue, alpha
    std::string Password;
    const tintlace::Bitmap* AlphaSource = nullptr; // 8-bit transparency per pixel, 0 = opaque
    bool WriteSignature = true;
    bool UseSystemTime = true;
    const TPNGTime* Time = nullptr;
    const TPNGChromaticities* Chromaticities = nullptr;
    const TPNGGIFExtension* GIFExtension = nullptr;
    // With further frames: an animated PNG whose default image is the bitmap given.
    const TPNGAnimation* Animation = nullptr;
    TPNGCodeEvent OnEncode;
    // Normal streams the rows through zlib as the settings say. Fast and Smallest compress the
    // image data whole (see PngDeflate.h); Smallest also tries the per-row filter choice and
    // keeps the smaller. Frames after the first always store what changed, deflated at this
    // effort.
    PngEffort Effort = PngEffort::Normal;

protected:
    void WriteStream() override;

private:
    void WriteIHDR();
    void WritetIME();
    void WritetEXt();
    void WritetpNg();
    void WritegIFg();
    void WritegAMA();
    void WritecHRM();
    void WritesBIT();
    void WritePLTE();
    void WritebKGD();
    void WritetRNS();
    void WritepHYs();
    void WriteImage();
    // The rows of the image, converted and filtered as PNGInfo.FilterType says, into deflate
    // or into PNGInfo.Collected; needs the row buffers (GetBufMem).
    void EncodeRows();
    // The image data compressed whole at Effort, as WriteImage writes it for Fast and Smallest.
    void WriteImageAtOnce();
    // A finished zlib stream as IDAT chunks (fdAT for frames) of at most IDATSize bytes.
    void WriteImageData(const std::vector<std::uint8_t>& stream);
    void WriteacTL();
    // The frame control of the next frame: the whole image replacing what was shown, or a box
    // of it replacing or blending over it.
    void WritefcTL();
    void WritefcTL(const PngFrameBox& box, bool blendOver);
    // fcTL and fdAT chunks of every frame after the first, each asked of FrameAt and checked
    // against the first just before it is written.
    void WriteFrames();
    // The frames after the first as what changed from the frame before (encodeFrameChange):
    // for pixels of whole bytes, not interlaced, not changed by OnEncode, unless the animation
    // asks for whole frames. Needs WorkBits.
    bool FramesStoreChanges() const;
    void WriteFrameChanges();
    // The current image (and alpha) in PNG pixel layout, every row, into `pixels`.
    void CurrentPixels(PngPixels& pixels);
    // The transparency row y of the current image: its alpha bitmap's, or all opaque.
    const std::uint8_t* AlphaRow(int y) const;
    bool animated() const { return Animation != nullptr && Animation->FrameCount > 0; }
    // Throws EPNGError (PngErrFrame) unless the frame fits the current image.
    void CheckFrame(const TPNGAnimation::Frame& frame) const;
    void GetBufMem();
    void FreeBufMem();
    void SetGrayScalePaletteIndex();
    void GetLinePixels(const std::uint8_t* src, const std::uint8_t* alpha);
    void SetPassGeometry(int startCol, int colStep, int passWidth);

    // Palette index for bKGD and tRNS, or -1 when the palette cannot name the colour.
    int paletteIndexFor(Color color) const;
    // Grey level of a colour for bKGD and tRNS, at the bit depth of the output.
    int grayLevelFor(Color color) const;
    int paletteEntriesWritten() const;

    static int WriteIDAT(TZLIBInfo& info);

    TPNGInfo PNGInfo;
    int IDATSize = 32768;
    // The image data leaves as fdAT rather than IDAT chunks (the frames after the first).
    bool FrameData = false;
    std::uint32_t SequenceNumber = 0; // of the next fcTL or fdAT chunk
    bool HasAlpha = false;
    // An animation of true-colour frames without alpha is written with an alpha channel, all
    // opaque, so that a frame can leave the pixels it does not change transparent over the
    // frame before: a little more for the first frame, much less for every other.
    bool OpaqueAlpha = false;
    std::vector<std::uint8_t> OpaqueRow; // transparency 0, a byte a pixel of a row
    bool GrayOutput = false;
    int PassWidth = 0;
    int PassStartByte = 0;
    int PassByteStep = 1;
    int PassStartCol = 0;
    int PassColStep = 1;
    std::unique_ptr<std::uint8_t[]> BufMem;
    const tintlace::Bitmap* AlphaBitmap = nullptr;
    int WorkBits = 0;
    int SrcBits = 0;
    int LineSize = 0;
    std::array<std::uint8_t, 256> GrayIndex{};
};

} // namespace tintlace
