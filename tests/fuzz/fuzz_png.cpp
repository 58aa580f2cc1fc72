// A bitmap of any size, pixel format, palette and pixels, with any encoder settings, saved by
// TPNGGraphic and read back by libpng: every pixel must come back as the format says, the file
// must be well formed (chunk lengths and CRCs, IDAT sizes, IEND last), and libpng must not warn.
#include "FuzzSupport.h"
#include "PngTestSupport.h"

#include "png/PngGraphic.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

using namespace tintlace;
using namespace tintlace::pngtest;
using fuzz::require;

namespace {

// Indexed by a draw of 0..6, one per format.
constexpr PixelFormat formats[] = {PixelFormat::pf1bit,  PixelFormat::pf4bit,  PixelFormat::pf8bit,
                                   PixelFormat::pf15bit, PixelFormat::pf16bit, PixelFormat::pf24bit,
                                   PixelFormat::pf32bit};

// Four kinds of colour: NoColor, a value below the palette size or'ed with 0x01000000 (0 when the
// palette is empty), any 32-bit value, or one limited to the low 24 bits.
Color pickColor(FuzzedDataProvider& in, int paletteSize) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return NoColor;
    case 1:
        return 0x01000000 | in.ConsumeIntegralInRange(0, std::max(paletteSize - 1, 0));
    case 2:
        return in.ConsumeIntegral<Color>(); // anything, even with a top byte set
    default:
        return static_cast<Color>(in.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF);
    }
}

// Pixel bytes from the input, repeated when it runs short.
void fillPixels(Bitmap& bitmap, FuzzedDataProvider& in, int paletteSize) {
    // Takes every remaining byte, so fillPixels must be the last consumer of the input.
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    std::size_t next = 0;
    // Bytes cycle through the input; with no bytes left every pixel byte is 0.
    const auto byte = [&]() -> std::uint8_t {
        if (bytes.empty())
            return 0;
        const auto b = static_cast<std::uint8_t>(bytes[next]);
        next = (next + 1) % bytes.size();
        return b;
    };
    // Formats of 8 storage bits or fewer hold palette indices.
    const bool indexed = storageBits(bitmap.pixelFormat()) <= 8;
    for (int y = 0; y < bitmap.height(); ++y) {
        // Direct-colour rows, and indexed rows with no palette, are filled byte by byte across
        // bytesPerLine, row padding included.
        if (!indexed || paletteSize == 0) {
            std::uint8_t* row = bitmap.scanLine(y);
            for (int i = 0; i < bitmap.bytesPerLine(); ++i)
                row[i] = byte();
            continue;
        }
        // Indices name palette entries: a pixel past the palette is no picture at all.
        for (int x = 0; x < bitmap.width(); ++x)
            setIndex(bitmap, x, y, byte() % paletteSize);
    }
}

} // namespace

// Draws a bitmap and every encoder setting, saves through TPNGGraphic, reads the file back with
// libpng and checks pixels, chunks and progress reports.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const PixelFormat format = formats[in.ConsumeIntegralInRange(0, 6)];
    const int bits = storageBits(format);
    const int width = in.ConsumeIntegralInRange(1, 1200);
    // The height bound keeps width × height at about 12000 pixels or fewer: width 1200 allows
    // heights 1..10, width 1 up to 12000.
    const int height = in.ConsumeIntegralInRange(1, std::max(1, 12000 / width));
    const bool gray = in.ConsumeBool();

    Bitmap image(width, height, format);
    int paletteSize = 0;
    // Only formats of 8 bits or fewer get a palette, of 0..256 entries with the fourth component
    // 0.
    if (bits <= 8) {
        paletteSize = in.ConsumeIntegralInRange(0, 256);
        Palette palette(static_cast<std::size_t>(paletteSize));
        for (PaletteEntry& entry : palette)
            entry = {in.ConsumeIntegral<std::uint8_t>(), in.ConsumeIntegral<std::uint8_t>(),
                     in.ConsumeIntegral<std::uint8_t>(), 0};
        image.setPalette(palette);
    }

    // The alpha bitmap counts only when it is 8-bit and of the image's size.
    const int alphaKind = in.ConsumeIntegralInRange(0, 3);
    Bitmap alpha;
    if (alphaKind == 1)
        alpha = Bitmap(width, height, PixelFormat::pf8bit);
    else if (alphaKind == 2)
        alpha = Bitmap(width, height + 1, PixelFormat::pf8bit);
    else if (alphaKind == 3)
        alpha = Bitmap(width, height, PixelFormat::pf24bit);
    // Alpha bytes come from the input row by row, padding included; only kind 1 is expected to
    // affect the pixels later.
    for (int y = 0; y < alpha.height(); ++y)
        for (int i = 0; i < alpha.bytesPerLine(); ++i)
            alpha.scanLine(y)[i] = in.ConsumeIntegral<std::uint8_t>();

    // Every setting is drawn before the pixels, which take the rest of the input.
    const bool lend = in.ConsumeBool();
    const bool lendAlpha = in.ConsumeBool();
    const bool useAlpha = in.ConsumeBool();
    const auto filter = static_cast<TPNGFilterType>(in.ConsumeIntegralInRange(0, 7));
    const bool adam7 = in.ConsumeBool();
    // Both ranges reach past the valid ones on each side, so refused and out-of-range values are
    // exercised too.
    const int level = in.ConsumeIntegralInRange(-2, 11);
    const int idatSize = in.ConsumeIntegralInRange(200, 100100);
    const Color background = pickColor(in, paletteSize);
    const Color transparent = pickColor(in, paletteSize);
    // libpng warns about a gAMA above 6250 (though a PNG may hold one up to 21474.83647); past
    // that the encoder writes no gAMA at all.
    const double gammas[] = {
        0,    0.45455,    1.0, 2.2, 6250, -1, std::numeric_limits<double>::quiet_NaN(),
        1e30, 21474.83648};
    const double gamma = gammas[in.ConsumeIntegralInRange<std::size_t>(0, std::size(gammas) - 1)];
    const bool comment = in.ConsumeBool();
    // Each field may fall outside calendar ranges, such as month 0 or 13 and second 61.
    const TPNGTime time =
        PNGTime(in.ConsumeIntegralInRange(0, 2100), in.ConsumeIntegralInRange(0, 13),
                in.ConsumeIntegralInRange(0, 32), in.ConsumeIntegralInRange(0, 24),
                in.ConsumeIntegralInRange(0, 60), in.ConsumeIntegralInRange(0, 61));
    const auto unit = static_cast<TPNGUnitSpecifier>(in.ConsumeIntegralInRange(0, 2));
    const auto perUnitX = in.ConsumeIntegral<std::int32_t>();
    const auto perUnitY = in.ConsumeIntegral<std::int32_t>();
    // None, values the format allows (1..8 each), or any bytes: the encoder leaves out an sBIT
    // that a value outside 1..8 would make invalid.
    std::array<std::uint8_t, 4> significantBits{};
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 1:
        for (std::uint8_t& b : significantBits)
            b = in.ConsumeIntegralInRange<std::uint8_t>(1, 8);
        break;
    case 2:
        for (std::uint8_t& b : significantBits)
            b = in.ConsumeIntegral<std::uint8_t>();
        break;
    default:
        break;
    }
    fillPixels(image, in, paletteSize);

    TPNGGraphic png;
    // lend hands the encoder a pointer to the bitmap, otherwise it copies it via Assign; the alpha
    // bitmap follows the same choice below.
    if (lend)
        png.SetImage(&image);
    else
        png.Assign(image);
    if (lendAlpha)
        png.SetABmp(&alpha);
    else
        png.AlphaBitmapAssign(alpha);
    png.UseAlpha = useAlpha;
    png.GrayScale = gray;
    png.Filter = filter;
    png.Interlace = adam7 ? gptAdam7 : gptNone;
    png.CompressLevel = level;
    // Sizes outside 256..100000 must throw EPNGError and leave the size at 32768.
    const bool idatSizeValid = idatSize >= 256 && idatSize <= 100000;
    try {
        png.SetIDATSize(idatSize);
        require(idatSizeValid, "SetIDATSize takes 256..100000 only");
    } catch (const EPNGError&) {
        require(!idatSizeValid && png.GetIDATSize() == 32768,
                "a refused IDAT size leaves the size as it was");
    }
    png.BGColor = background;
    png.SetTransColor(transparent);
    png.Gamma = gamma;
    png.Comment = comment ? "Generated By TINTLACE" : "";
    // With system time off, the time set next is the one written.
    png.UseSystemTime = false;
    png.SetTime(time);
    png.UnitSpecifier = unit;
    png.PixelsPerUnitX = perUnitX;
    png.PixelsPerUnitY = perUnitY;
    png.SignificantBits = significantBits;

    // -1 marks that no report has come yet, so psStarting must come with exactly the first call
    // and the last must reach 100 at psEnding.
    int lastPercent = -1;
    ProgressStage lastStage = ProgressStage::psEnding;
    png.OnProgress = [&](const Bitmap&, ProgressStage stage, int percent, bool, const ProgressRect&,
                         const std::string&) {
        require(percent >= 0 && percent <= 100, "progress stays within 0..100 percent");
        require(percent >= lastPercent, "progress never goes back");
        require((stage == ProgressStage::psStarting) == (lastPercent < 0),
                "progress starts once, with the first report");
        lastPercent = percent;
        lastStage = stage;
    };

    // Summary of the chosen settings, appended to every failure message below.
    std::ostringstream what;
    what << formatName(format) << " " << width << "x" << height << (gray ? " grey" : "")
         << " palette " << paletteSize << " alpha kind " << alphaKind
         << (png.UseAlpha ? " used" : "") << " filter " << int{png.Filter}
         << (png.Interlace ? " Adam7" : "") << " IDAT " << png.GetIDATSize() << " level "
         << png.CompressLevel << " gamma " << gamma;

    MemorySink sink;
    try {
        png.SaveToStream(sink);
    } catch (const EPNGError& e) {
        // The only refusal allowed is a palette format with an empty palette, not in grey; the run
        // stops there.
        require(bits <= 8 && !gray && paletteSize == 0,
                "the encoder refuses only palette pictures without a palette", what.str());
        return 0;
    }
    require(!(bits <= 8 && !gray && paletteSize == 0),
            "a palette picture without a palette is refused", what.str());

    Decoded decoded;
    try {
        decoded = decodeWithLibpng(sink.bytes());
    } catch (const std::exception& e) {
        fuzz::fail("libpng reads the file", what.str() + ": " + e.what());
    }
    require(decoded.warnings.empty(), "libpng reads the file without a warning",
            what.str() + ": " + (decoded.warnings.empty() ? "" : decoded.warnings.front()));
    require(decoded.width == width && decoded.height == height, "the size comes back", what.str());
    require(decoded.interlace == (png.Interlace == gptAdam7 ? 1 : 0), "the interlace comes back",
            what.str());
    // The alpha bitmap counts only when UseAlpha is on and it is kind 1, 8-bit of the image's
    // size.
    const bool alphaUsed = png.UseAlpha && alphaKind == 1;
    const Expected expected = expectedImage(image, alphaUsed ? &alpha : nullptr, gray);
    require(decoded.colorType == expected.colorType && decoded.bitDepth == expected.bitDepth,
            "the colour type and bit depth follow the format", what.str());
    require(decoded.rows == expected.rows, "every pixel comes back", what.str());

    std::vector<Chunk> chunks;
    try {
        chunks = parseChunks(sink.bytes());
    } catch (const std::exception& e) {
        fuzz::fail("every chunk is well formed", what.str() + ": " + e.what());
    }
    // The first chunk must be IHDR and the last IEND.
    require(chunks.front().type == "IHDR" && chunks.back().type == "IEND",
            "IHDR comes first and IEND last", what.str());
    if (const Chunk* sbit = findChunk(chunks, "sBIT"))
        for (const std::uint8_t bits : sbit->data)
            require(bits >= 1 && bits <= 8, "an sBIT chunk holds values of 1..8 only", what.str());
    // Every IDAT followed by another IDAT must hold exactly GetIDATSize bytes; the last IDAT may
    // be shorter.
    for (std::size_t i = 0; i + 2 < chunks.size(); ++i)
        if (chunks[i].type == "IDAT" && chunks[i + 1].type == "IDAT")
            require(chunks[i].data.size() == static_cast<std::size_t>(png.GetIDATSize()),
                    "every IDAT chunk but the last holds IDATSize bytes", what.str());
    // Whatever the image, the final report must be 100 percent at psEnding.
    require(lastPercent == 100 && lastStage == ProgressStage::psEnding,
            "progress ends at 100 percent", what.str());
    return 0;
}
