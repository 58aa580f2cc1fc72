// The header chunks of TPNGWriteStream: each builds its data in a small local buffer and
// hands it to WriteChunk, or writes nothing when its condition fails.
#include "png/PngStream.h"
#include "png/Sfunc.h"

#include "platform/Extended.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tintlace {

namespace {

// Stores v as four big-endian bytes, the order of every PNG length and numeric field; for example,
// 300 becomes 00 00 01 2C.
void putMDWord(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

// Stores only the low 16 bits of v, big-endian, so higher bits are dropped: 0x1234 gives 12 34.
void putMWord(std::uint8_t* p, int v) {
    p[0] = static_cast<std::uint8_t>(v >> 8);
    p[1] = static_cast<std::uint8_t>(v);
}

// A year of 0 is refused. Second may be 60 for a leap second. Day is checked only against 31, not
// against the month.
bool validTime(const TPNGTime& t) {
    return t.Year != 0 && t.Month >= 1 && t.Month <= 12 && t.Day >= 1 && t.Day <= 31 &&
           t.Hour <= 23 && t.Minute <= 59 && t.Second <= 60;
}

} // namespace

// Picks the colour type and bit depth from GrayScale, WorkBits and whether alpha exists, and sets
// GrayOutput, HasAlpha and PNGInfo.PixelBits. The sBIT, PLTE, bKGD and tRNS writers read these
// flags afterwards, so this has to run before them. For example, a source above 8 bits with an
// alpha bitmap and no GrayScale becomes colour type 6 at 32 bits a pixel.
void TPNGWriteStream::WriteIHDR() {
    int depth = 8;
    int colorType = 2;
    const bool alpha = AlphaBitmap != nullptr || OpaqueAlpha;
    // Grey output from more than 8 bits a pixel is reduced to 8-bit grey. WorkBits is lowered
    // here, so LineSize below is computed from 8.
    if (GrayScale && WorkBits > 8) {
        WorkBits = 8;
        GrayOutput = true;
        HasAlpha = alpha;
        colorType = alpha ? 4 : 0;
        PNGInfo.PixelBits = alpha ? 16 : 8;
    } else if (GrayScale && WorkBits == 8 && alpha) {
        GrayOutput = true;
        HasAlpha = true;
        colorType = 4;
        PNGInfo.PixelBits = 16;
    } else if (GrayScale) { // 1, 4 or 8 bits; an alpha bitmap is not used below 8 bits
        GrayOutput = true;
        depth = WorkBits;
        colorType = 0;
        PNGInfo.PixelBits = WorkBits;
    } else if (WorkBits <= 8) { // palette; an alpha bitmap is not used
        depth = WorkBits;
        colorType = 3;
        PNGInfo.PixelBits = WorkBits;
    } else if (alpha) {
        HasAlpha = true;
        colorType = 6;
        PNGInfo.PixelBits = 32;
    } else {
        colorType = 2;
        PNGInfo.PixelBits = 24;
    }
    LineSize = GetLineSize(Bitmap->width(), WorkBits);
    // Only colour type 3 marks palette rows; grey output at 1 to 8 bits does not.
    PNGInfo.PaletteRows = colorType == 3;

    std::uint8_t data[13];
    putMDWord(data, static_cast<std::uint32_t>(Bitmap->width()));
    putMDWord(data + 4, static_cast<std::uint32_t>(Bitmap->height()));
    data[8] = static_cast<std::uint8_t>(depth);
    data[9] = static_cast<std::uint8_t>(colorType);
    data[10] = 0; // compression method
    data[11] = 0; // filter method
    // Byte 12 is the interlace method: 1 for Adam7, 0 for none.
    data[12] = Interlace == gptAdam7 ? 1 : 0;
    WriteChunk(pngChunkType("IHDR"), data, sizeof data);
}

// UseSystemTime takes priority over a stored Time. With neither, or with a time that fails
// validTime, no chunk is written.
void TPNGWriteStream::WritetIME() {
    TPNGTime t;
    if (UseSystemTime)
        t = SystemPNGTime();
    else if (Time != nullptr)
        t = *Time;
    else
        return;
    if (!validTime(t))
        return;
    // The year takes two big-endian bytes; month, day, hour, minute and second take one byte each.
    const std::uint8_t data[7] = {static_cast<std::uint8_t>(t.Year >> 8),
                                  static_cast<std::uint8_t>(t.Year),
                                  t.Month,
                                  t.Day,
                                  t.Hour,
                                  t.Minute,
                                  t.Second};
    WriteChunk(pngChunkType("tIME"), data, sizeof data);
}

void TPNGWriteStream::WritetEXt() {
    WriteTextMes("Comment", Comment);
}

// Builds the keyword, one zero byte, then the text with no terminator; "Comment" with "hi" makes
// 10 bytes. An empty text or a keyword over 79 bytes writes nothing. The text limit keeps keyword,
// separator and text together within a length of 0x7FFFFFFF.
void TPNGWriteStream::WriteTextMes(const std::string& keyword, const std::string& text) {
    constexpr std::size_t maxChunk = 0x7FFFFFFF;
    if (text.empty() || keyword.size() > 79 || text.size() > maxChunk - 80)
        return;
    std::vector<std::uint8_t> data(keyword.begin(), keyword.end());
    data.push_back(0);
    data.insert(data.end(), text.begin(), text.end());
    WriteChunk(pngChunkType("tEXt"), data.data(), static_cast<int>(data.size()));
}

void TPNGWriteStream::WritetpNg() {
    // The flag byte is 1 only when a password is set and an OnEncode handler is assigned; the four
    // leading bytes and three trailing zeros are fixed.
    const bool transformed = !Password.empty() && static_cast<bool>(OnEncode);
    const std::uint8_t data[8] = {'T', 'L', 'C', '3', static_cast<std::uint8_t>(transformed),
                                  0,   0,   0};
    WriteChunk(pngChunkType("tpNg"), data, sizeof data);
}

void TPNGWriteStream::WritegIFg() {
    if (GIFExtension == nullptr)
        return;
    const TPNGGIFExtension& g = *GIFExtension;
    // When all four fields are zero there is no GIF control to keep, so no chunk is written.
    if (g.DisposalMethod == 0 && g.UserInputFlag == 0 && g.DelayTime[0] == 0 && g.DelayTime[1] == 0)
        return;
    const std::uint8_t data[4] = {g.DisposalMethod, g.UserInputFlag, g.DelayTime[0],
                                  g.DelayTime[1]};
    WriteChunk(pngChunkType("gIFg"), data, sizeof data);
}

std::uint32_t pngGammaValue(double gamma) {
    // NaN and the infinities write nothing; so do products below 1 (truncating to 0 or less)
    // and from 2^31 on (past what the chunk can hold).
    if (!std::isfinite(gamma))
        return 0;
    // Scales by 100000 and truncates, as gAMA stores gamma: 0.45455 gives 45455. A return of 0
    // tells the caller to write nothing.
    const Extended scaled = Extended::fromDouble(gamma) * Extended::fromInt(100000);
    if (!(scaled >= Extended::fromInt(1) && scaled < Extended::fromInt(0x80000000)))
        return 0;
    return static_cast<std::uint32_t>(scaled.truncToInt64());
}

void TPNGWriteStream::WritegAMA() {
    const std::uint32_t value = pngGammaValue(Gamma);
    if (value == 0)
        return;
    std::uint8_t data[4];
    putMDWord(data, value);
    WriteChunk(pngChunkType("gAMA"), data, sizeof data);
}

void TPNGWriteStream::WritecHRM() {
    if (Chromaticities == nullptr)
        return;
    const TPNGChromaticities& c = *Chromaticities;
    // A zero white-point coordinate means there is nothing to write; the other six values are not
    // checked.
    if (c.WhitePointX == 0 || c.WhitePointY == 0)
        return;
    // The chunk holds eight big-endian words in this order: white point, red, green, blue, each as
    // x then y.
    const std::int32_t values[8] = {c.WhitePointX, c.WhitePointY, c.RedX,  c.RedY,
                                    c.GreenX,      c.GreenY,      c.BlueX, c.BlueY};
    std::uint8_t data[32];
    for (int i = 0; i < 8; ++i)
        putMDWord(data + 4 * i, static_cast<std::uint32_t>(values[i]));
    WriteChunk(pngChunkType("cHRM"), data, sizeof data);
}

void TPNGWriteStream::WritesBIT() {
    std::array<std::uint8_t, 4> bits = SignificantBits;
    const std::uint8_t alphaBits = HasAlpha ? 8 : 0;
    // SrcBits 15 and 16 replace SignificantBits with 5-5-5 and 5-6-5 channel widths. Alpha counts
    // 8 bits only when HasAlpha, so a 16-bit source without alpha writes 05 06 05.
    if (SrcBits == 15)
        bits = {5, 5, 5, alphaBits};
    else if (SrcBits == 16)
        bits = {5, 6, 5, alphaBits};
    const auto packed = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(bits[0]) | static_cast<std::uint32_t>(bits[1]) << 8 |
        static_cast<std::uint32_t>(bits[2]) << 16 | static_cast<std::uint32_t>(bits[3]) << 24);
    // packed is zero only when all four bytes are zero; then, as with grey output, no chunk is
    // written.
    if (GrayOutput || packed <= 0)
        return;
    // A value outside 1..8 makes a chunk that decoders refuse: then no chunk is written.
    const std::size_t count = HasAlpha ? 4 : 3;
    for (std::size_t i = 0; i < count; ++i)
        if (bits[i] < 1 || bits[i] > 8)
            return;
    WriteChunk(pngChunkType("sBIT"), bits.data(), static_cast<int>(count));
}

// Capped both at 256 and at 2^WorkBits: a 20-entry palette at WorkBits 4 gives 16.
int TPNGWriteStream::paletteEntriesWritten() const {
    // A palette longer than the bit depth can index would make an invalid PLTE.
    const auto entries = std::min<std::size_t>(Bitmap->palette().size(), 256);
    return static_cast<int>(std::min<std::size_t>(entries, std::size_t{1} << WorkBits));
}

void TPNGWriteStream::WritePLTE() {
    if (GrayOutput || WorkBits > 8)
        return;
    TPalRGBTable table;
    const int read = GetPaletteColorTable(Bitmap->palette(), table);
    // Writes as many entries as both the table read and paletteEntriesWritten allow, three bytes
    // each in red, green, blue order.
    const int count = std::min(read, paletteEntriesWritten());
    if (count <= 0)
        return;
    std::vector<std::uint8_t> data;
    data.reserve(3 * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        data.push_back(table[i].rgbRed);
        data.push_back(table[i].rgbGreen);
        data.push_back(table[i].rgbBlue);
    }
    WriteChunk(pngChunkType("PLTE"), data.data(), static_cast<int>(data.size()));
}

int TPNGWriteStream::paletteIndexFor(Color color) const {
    // A palette-index colour gives its low byte directly; any other colour is matched to the
    // nearest palette entry.
    const int index = isPaletteIndexColor(color) ? static_cast<int>(color & 0xFF)
                                                 : GetNearestPaletteIndex(Bitmap->palette(), color);
    // An index past the written palette would make the chunk invalid: leave it out.
    return index < paletteEntriesWritten() ? index : -1;
}

int TPNGWriteStream::grayLevelFor(Color color) const {
    // Integer luma with weights that sum to 256, so the shift gives 0..255; pure red gives 77*255
    // >> 8 = 76. For SrcBits 1 the level is thresholded at 128, and for SrcBits 4 only the top
    // four bits are kept.
    const int y = (77 * colorRed(color) + 150 * colorGreen(color) + 29 * colorBlue(color)) >> 8;
    if (SrcBits == 1)
        return y >= 128 ? 1 : 0;
    if (SrcBits == 4)
        return y >> 4;
    return y;
}

namespace {
// The colour a grey chunk describes: palette-index colours of an indexed bitmap name an entry.
Color resolveGrayColor(Color color, int srcBits, const Palette& palette) {
    if (srcBits <= 8 && isPaletteIndexColor(color))
        return GetPaletteColor(palette, static_cast<int>(color & 0xFF));
    return color;
}
} // namespace

// The background is written in the form its colour type needs: one 16-bit grey level, one
// palette-index byte, or three 16-bit channels. NoColor, or a colour that cannot be resolved or
// indexed, writes nothing.
void TPNGWriteStream::WritebKGD() {
    if (BGColor == NoColor)
        return;
    if (GrayOutput) {
        const Color color = resolveGrayColor(BGColor, SrcBits, Bitmap->palette());
        if (color == NoColor)
            return;
        std::uint8_t data[2];
        putMWord(data, grayLevelFor(color));
        WriteChunk(pngChunkType("bKGD"), data, sizeof data);
    } else if (WorkBits <= 8) {
        const int index = paletteIndexFor(BGColor);
        if (index < 0)
            return;
        const std::uint8_t data[1] = {static_cast<std::uint8_t>(index)};
        WriteChunk(pngChunkType("bKGD"), data, sizeof data);
    } else {
        std::uint8_t data[6];
        putMWord(data, colorRed(BGColor));
        putMWord(data + 2, colorGreen(BGColor));
        putMWord(data + 4, colorBlue(BGColor));
        WriteChunk(pngChunkType("bKGD"), data, sizeof data);
    }
}

void TPNGWriteStream::WritetRNS() {
    // Skipped when the picture has an alpha channel, because transparency then comes from alpha.
    if (HasAlpha || TransColor == NoColor)
        return;
    if (GrayOutput) {
        const Color color = resolveGrayColor(TransColor, SrcBits, Bitmap->palette());
        if (color == NoColor)
            return;
        std::uint8_t data[2];
        putMWord(data, grayLevelFor(color));
        WriteChunk(pngChunkType("tRNS"), data, sizeof data);
    } else if (WorkBits <= 8) {
        const int index = paletteIndexFor(TransColor);
        if (index < 0)
            return;
        // Palette transparency is an alpha table running up to the chosen entry: earlier entries
        // are opaque (255) and that entry is 0. Index 3 gives FF FF FF 00.
        std::vector<std::uint8_t> data(static_cast<std::size_t>(index) + 1, 255);
        data.back() = 0;
        WriteChunk(pngChunkType("tRNS"), data.data(), static_cast<int>(data.size()));
    } else {
        std::uint8_t data[6];
        putMWord(data, colorRed(TransColor));
        putMWord(data + 2, colorGreen(TransColor));
        putMWord(data + 4, colorBlue(TransColor));
        WriteChunk(pngChunkType("tRNS"), data, sizeof data);
    }
}

// Non-positive densities write nothing. Metres are written as given with unit 1, and inches are
// converted to pixels per metre. Any other unit writes the raw values with unit 0, which gives an
// aspect ratio only.
void TPNGWriteStream::WritepHYs() {
    if (PixelsPerUnitX <= 0 || PixelsPerUnitY <= 0)
        return;
    std::uint32_t x = static_cast<std::uint32_t>(PixelsPerUnitX);
    std::uint32_t y = static_cast<std::uint32_t>(PixelsPerUnitY);
    std::uint8_t unit = 0;
    if (UnitSpecifier == gpuMeter) {
        unit = 1;
    } else if (UnitSpecifier == gpuInch) {
        // Converting per inch to per metre multiplies by 10000/254 and truncates: 72 gives 2834.
        const double perMetreX = std::trunc(PixelsPerUnitX * 100.0 / 254 * 100);
        const double perMetreY = std::trunc(PixelsPerUnitY * 100.0 / 254 * 100);
        if (perMetreX > 0x7FFFFFFF || perMetreY > 0x7FFFFFFF)
            return; // beyond what the chunk may hold
        x = static_cast<std::uint32_t>(perMetreX);
        y = static_cast<std::uint32_t>(perMetreY);
        unit = 1;
    }
    std::uint8_t data[9];
    putMDWord(data, x);
    putMDWord(data + 4, y);
    data[8] = unit;
    WriteChunk(pngChunkType("pHYs"), data, sizeof data);
}

} // namespace tintlace

namespace tintlace {

void TPNGWriteStream::WriteacTL() {
    std::uint8_t data[8];
    putMDWord(data, static_cast<std::uint32_t>(Animation->FrameCount + 1));
    putMDWord(data + 4, Animation->Plays);
    WriteChunk(pngChunkType("acTL"), data, sizeof data);
}

void TPNGWriteStream::WritefcTL() {
    // The default frame control covers the whole canvas from 0,0 and replaces its pixels (blend
    // 0).
    WritefcTL(PngFrameBox{0, 0, Bitmap->width(), Bitmap->height()}, false);
}

void TPNGWriteStream::WritefcTL(const PngFrameBox& box, bool blendOver) {
    std::uint8_t data[26];
    // Uses and advances the shared SequenceNumber, so each fcTL takes the next number in the chunk
    // sequence. Width, height, x and y offsets, and the delay numerator and denominator follow in
    // that order.
    putMDWord(data, SequenceNumber++);
    putMDWord(data + 4, static_cast<std::uint32_t>(box.width));
    putMDWord(data + 8, static_cast<std::uint32_t>(box.height));
    putMDWord(data + 12, static_cast<std::uint32_t>(box.x));
    putMDWord(data + 16, static_cast<std::uint32_t>(box.y));
    putMWord(data + 20, Animation->DelayNumerator);
    putMWord(data + 22, Animation->DelayDenominator);
    data[24] = 0; // dispose: leave the frame as it is
    // blend: 0, the frame replaces every pixel of its box, transparent ones too; 1, it is
    // drawn over what was shown (its transparent pixels leave that as it was)
    data[25] = blendOver ? 1 : 0;
    WriteChunk(pngChunkType("fcTL"), data, sizeof data);
}

} // namespace tintlace
