/*
 * Holds a PNG graphic's image and alpha bitmaps, each either owned or linked (a pointer to a
 * bitmap elsewhere), with the linked one taking precedence when set. The setters keep the
 * graphic's transparency flag in step with the active image and report every change through
 * Changed. Saving copies the graphic's settings into a TPNGWriteStream and writes the active
 * image. SaveToFile rejects output that does not end with the IEND chunk.
 */
#include "png/PngGraphic.h"

#include "platform/FileSink.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tintlace {

TPNGGraphic::TPNGGraphic() : Time(SystemPNGTime()) {}

TPNGGraphic::~TPNGGraphic() = default;

// Never null: with no linked image, the owned one is used.
Bitmap* TPNGGraphic::GetImage() {
    return LinkedImage ? LinkedImage : &OwnImage;
}
const Bitmap* TPNGGraphic::GetImage() const {
    return LinkedImage ? LinkedImage : &OwnImage;
}

// A bitmap that was linked as alpha stops being the alpha, so one bitmap never serves as both;
// null returns to the owned image.
void TPNGGraphic::SetImage(Bitmap* bitmap) {
    if (bitmap != nullptr && bitmap == LinkedAlpha)
        LinkedAlpha = nullptr;
    LinkedImage = bitmap;
    SetTransFlag(*GetImage());
}

Bitmap* TPNGGraphic::GetAlphaBitmap() {
    return LinkedAlpha ? LinkedAlpha : &OwnAlpha;
}

// Null or the linked image itself falls back to the owned alpha.
void TPNGGraphic::SetABmp(Bitmap* bitmap) {
    LinkedAlpha = (bitmap == nullptr || bitmap == LinkedImage) ? nullptr : bitmap;
}

// Only the source's owned alpha is copied, never its linked one, and this graphic's alpha link is
// dropped.
void TPNGGraphic::AlphaBitmapAssign(const TPNGGraphic& source) {
    LinkedAlpha = nullptr;
    OwnAlpha = source.OwnAlpha;
}

void TPNGGraphic::AlphaBitmapAssign(const Bitmap& source) {
    LinkedAlpha = nullptr;
    OwnAlpha = source;
}

// Only the owned alpha counts, even when a linked one is set; a null dest just asks whether there
// is one.
bool TPNGGraphic::AlphaBitmapAssignTo(Bitmap* dest) const {
    if (OwnAlpha.isEmpty())
        return false;
    if (dest != nullptr)
        *dest = OwnAlpha;
    return true;
}

void TPNGGraphic::FreeAlphaBitmap() {
    OwnAlpha = Bitmap();
}

// Out-of-range sizes throw and leave the current IDATSize unchanged.
void TPNGGraphic::SetIDATSize(int size) {
    if (size < TPNGWriteStream::MinIDATSize || size > TPNGWriteStream::MaxIDATSize)
        throw EPNGError(PngErrGraphicIDATSize);
    IDATSize = size;
}

// The colour is kept even for an empty image; NoColor turns transparency off instead of setting a
// colour.
void TPNGGraphic::SetTransColor(Color color) {
    TransColor = color;
    Bitmap* image = GetImage();
    if (image->isEmpty())
        return;
    if (color == NoColor)
        SetTransparent(false);
    else
        image->setTransparentColor(color);
}

bool TPNGGraphic::GetEmpty() const {
    return GetImage()->isEmpty();
}
int TPNGGraphic::GetWidth() const {
    return GetImage()->width();
}
int TPNGGraphic::GetHeight() const {
    return GetImage()->height();
}
const Palette& TPNGGraphic::GetPalette() const {
    return GetImage()->palette();
}

// Empty bitmaps keep their size, yet Changed fires in every case.
void TPNGGraphic::SetWidth(int width) {
    if (!GetImage()->isEmpty())
        GetImage()->setSize(width, GetImage()->height());
    if (!GetAlphaBitmap()->isEmpty())
        GetAlphaBitmap()->setSize(width, GetAlphaBitmap()->height());
    Changed();
}

void TPNGGraphic::SetHeight(int height) {
    if (!GetImage()->isEmpty())
        GetImage()->setSize(GetImage()->width(), height);
    if (!GetAlphaBitmap()->isEmpty())
        GetAlphaBitmap()->setSize(GetAlphaBitmap()->width(), height);
    Changed();
}

void TPNGGraphic::SetPalette(Palette palette) {
    GetImage()->setPalette(std::move(palette));
    Changed();
}

// While TransUpdating is set, the value came from the image itself, so it is not written back.
void TPNGGraphic::SetTransparent(bool value) {
    if (!TransUpdating && GetImage()->transparent() != value)
        GetImage()->setTransparent(value);
    if (Transparent != value) {
        Transparent = value;
        Changed();
    }
}

// When the flags already match, Changed fires here; otherwise SetTransparent fires it because the
// value differs.
void TPNGGraphic::SetTransFlag(const Bitmap& graphic) {
    PaletteModified = true;
    if (Transparent == graphic.transparent()) {
        Changed();
        return;
    }
    // The guard clears TransUpdating even if SetTransparent throws, for example from an OnChange
    // handler.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{TransUpdating};
    TransUpdating = true;
    SetTransparent(graphic.transparent());
}

void TPNGGraphic::Changed() {
    // Modified is set before the handler runs, so the handler sees it.
    Modified = true;
    if (OnChange)
        OnChange(*this);
}

// Link pointers are copied, so both graphics share any linked bitmaps; the handlers, Password,
// UseAlpha, animation and GIF extension are not copied.
void TPNGGraphic::Assign(const TPNGGraphic& source) {
    if (&source == this)
        return;
    LinkedImage = nullptr;
    OwnImage = source.OwnImage;
    OwnAlpha = source.OwnAlpha;
    LinkedImage = source.LinkedImage;
    LinkedAlpha = source.LinkedAlpha;
    CompressLevel = source.CompressLevel;
    Filter = source.Filter;
    IDATSize = source.IDATSize;
    Interlace = source.Interlace;
    GrayScale = source.GrayScale;
    Comment = source.Comment;
    BGColor = source.BGColor;
    TransColor = source.TransColor;
    Gamma = source.Gamma;
    SignificantBits = source.SignificantBits;
    UnitSpecifier = source.UnitSpecifier;
    PixelsPerUnitX = source.PixelsPerUnitX;
    PixelsPerUnitY = source.PixelsPerUnitY;
    UseSystemTime = source.UseSystemTime;
    Time = source.Time;
    Chromaticities = source.Chromaticities;
    Effort = source.Effort;
    // Transparency is taken from the copied owned image, and Changed fires.
    SetTransFlag(OwnImage);
}

// Any linked image is dropped; assigning the owned image to itself skips the copy.
void TPNGGraphic::Assign(const Bitmap& source) {
    LinkedImage = nullptr;
    if (&source != &OwnImage)
        OwnImage = source;
    SetTransFlag(OwnImage);
}

// The active image is copied, linked or owned; copying a bitmap onto itself is skipped.
void TPNGGraphic::AssignTo(Bitmap& dest) const {
    if (&dest != GetImage())
        dest = *GetImage();
}

// With persistence the compression, filter, IDAT size, interlace, time source, encode handler,
// animation and effort stay at the writer's own values. Time, Chromaticities and GIFExtension are
// passed by pointer, so this graphic must outlive the writer.
void TPNGGraphic::configure(TPNGWriteStream& writer, bool persistence) {
    if (!persistence) {
        writer.CompressLevel = CompressLevel;
        writer.Filter = Filter;
        writer.SetIDATSize(IDATSize);
        writer.Interlace = Interlace;
        writer.UseSystemTime = UseSystemTime;
        writer.OnEncode = OnEncode;
        writer.Animation = &Animation;
        writer.Effort = Effort;
    }
    writer.GrayScale = GrayScale;
    writer.Comment = Comment;
    writer.BGColor = BGColor;
    writer.TransColor = TransColor;
    writer.Gamma = Gamma;
    writer.SignificantBits = SignificantBits;
    writer.UnitSpecifier = UnitSpecifier;
    writer.PixelsPerUnitX = PixelsPerUnitX;
    writer.PixelsPerUnitY = PixelsPerUnitY;
    writer.Time = &Time;
    writer.Chromaticities = &Chromaticities;
    writer.GIFExtension = &GIFExtension;
    writer.Password = Password;
}

void TPNGGraphic::SaveToStream(ByteSink& stream) {
    Bitmap* image = GetImage();
    TPNGWriteStream writer;
    configure(writer, false);
    if (UseAlpha)
        writer.AlphaSource = GetAlphaBitmap();
    // The graphic's progress handler watches the image for the length of the save; the
    // image's own handler comes back however the save ends.
    struct ProgressLoan {
        Bitmap& image;
        ProgressEvent saved;
        bool lent;
        ~ProgressLoan() {
            if (lent)
                image.onProgress = std::move(saved);
        }
    } loan{*image, {}, static_cast<bool>(OnProgress)};
    if (loan.lent) {
        loan.saved = std::move(image->onProgress);
        image->onProgress = OnProgress;
    }
    writer.SaveToStream(image, &stream);
}

namespace {

// Passes every byte on to the file and keeps the last twelve: a PNG file that the writer
// finished ends in the IEND chunk, one that it stopped early does not.
class FinishedPngCheck : public ByteSink {
public:
    // file must outlive this object.
    explicit FinishedPngCheck(ByteSink& file) : m_file(file) {}

    void write(const void* data, std::size_t count) override {
        m_file.write(data, count);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        // Example: 5 bytes shift the tail left by 5 and append them; 100 bytes replace the tail
        // with their last 12.
        const std::size_t keep = std::min(count, m_tail.size());
        std::memmove(m_tail.data(), m_tail.data() + keep, m_tail.size() - keep);
        std::memcpy(m_tail.data() + m_tail.size() - keep, bytes + count - keep, keep);
        m_written += count;
    }

    bool finished() const {
        // A zero length, the type IEND, and that chunk's CRC.
        static constexpr std::array<std::uint8_t, 12> iend = {0,   0,   0,    0,    'I',  'E',
                                                              'N', 'D', 0xAE, 0x42, 0x60, 0x82};
        // The byte count matters: an output of just the last 8 bytes would leave the zero-filled
        // tail equal to iend.
        return m_written >= m_tail.size() && m_tail == iend;
    }

private:
    ByteSink& m_file;
    std::array<std::uint8_t, 12> m_tail{};
    std::size_t m_written = 0;
};

} // namespace

void TPNGGraphic::SaveToFile(const std::string& utf8Path) {
    // Only a whole file may replace the target: a writer stopped before the IEND chunk (by the
    // stop flag) returns without an error, so its unfinished file is refused here.
    writeFileAtomically(utf8Path, [this](ByteSink& file) {
        // Every byte goes to file through check, so the check sees exactly what was written.
        FinishedPngCheck check(file);
        SaveToStream(check);
        if (!check.finished())
            throw EPNGError(PngErrWriteImage);
    });
}

// Only the owned image and owned alpha are written, never linked ones, and an empty owned image
// writes nothing.
void TPNGGraphic::WriteData(ByteSink& stream) {
    if (OwnImage.isEmpty())
        return;
    TPNGWriteStream writer;
    configure(writer, true);
    if (UseAlpha)
        writer.AlphaSource = &OwnAlpha;
    writer.SaveToStream(&OwnImage, &stream);
}

} // namespace tintlace
