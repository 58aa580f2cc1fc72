#pragma once
// Settings types, records and the error class of the PNG encoder.
#include "platform/Color.h"
#include "platform/UserError.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tintlace {

// Row filter choice: gpfJust picks per row; the others select PNG filter types 0..4.
// Any value above gpfPaeth acts as gpfNone.
enum TPNGFilterType : std::uint8_t { gpfJust, gpfNone, gpfSub, gpfUp, gpfAvg, gpfPaeth };
enum TPNGInterlaceType : std::uint8_t { gptNone, gptAdam7 };
enum TPNGUnitSpecifier : std::uint8_t { gpuAspect, gpuMeter, gpuInch };

struct TPNGTime {
    std::uint16_t Year = 0;
    std::uint8_t Month = 0;
    std::uint8_t Day = 0;
    std::uint8_t Hour = 0;
    std::uint8_t Minute = 0;
    std::uint8_t Second = 0;
    friend bool operator==(const TPNGTime&, const TPNGTime&) = default;
};

// The time of writing in UTC: the one SOURCE_DATE_EPOCH gives when it is set (the convention
// of reproducible builds, so that one design written twice gives the same file), else the
// current time of the system clock (also for a value sourceDateEpoch does not take; the
// command line refuses such a value before it writes a picture).
TPNGTime SystemPNGTime();
TPNGTime PNGTime(int year, int month, int day, int hour, int minute, int second);

// cHRM values in chunk order, each a chromaticity times 100000.
struct TPNGChromaticities {
    std::int32_t WhitePointX = 0;
    std::int32_t WhitePointY = 0;
    std::int32_t RedX = 0;
    std::int32_t RedY = 0;
    std::int32_t GreenX = 0;
    std::int32_t GreenY = 0;
    std::int32_t BlueX = 0;
    std::int32_t BlueY = 0;
    friend bool operator==(const TPNGChromaticities&, const TPNGChromaticities&) = default;
};

// gIFg values; the delay time is kept most significant byte first, as the file stores it.
struct TPNGGIFExtension {
    std::uint8_t DisposalMethod = 0;
    std::uint8_t UserInputFlag = 0;
    std::uint8_t DelayTime[2] = {0, 0};
    friend bool operator==(const TPNGGIFExtension&, const TPNGGIFExtension&) = default;
};

class Bitmap;

// An animated PNG: the image the writer is given is the default image and the first frame;
// FrameAt lends the frames after it, each the same size and pixel format, with an alpha bitmap
// exactly when the first frame has one. Each frame stores what changed from the one before
// (see PngFrames.h). The frames are asked for one at a time as they are written, so that a
// long animation need not be held whole.
struct TPNGAnimation {
    struct Frame {
        const Bitmap* Image = nullptr;
        const Bitmap* Alpha = nullptr; // 8 bits a pixel, 0 = opaque
    };
    int FrameCount = 0; // the frames after the first
    // Frame k (1..FrameCount); what it lends stays valid until the next call.
    std::function<Frame(int k)> FrameAt;
    // How long each frame shows: DelayNumerator / DelayDenominator seconds.
    std::uint16_t DelayNumerator = 80;
    std::uint16_t DelayDenominator = 1000;
    std::uint32_t Plays = 0; // 0 = loops forever
    // Every frame stored whole, replacing the one before: the plainest file, to compare with.
    bool WholeFrames = false;
};

// A failure of the PNG encoder; the message is one of its fixed English texts.
class EPNGError : public UserError {
public:
    using UserError::UserError;
};

class TPNGWriteStream;
// Called with each raw row before it is filtered; may change the row in place.
using TPNGCodeEvent = std::function<void(TPNGWriteStream& sender, std::uint8_t* pbuf, int buflen,
                                         int lineno, const std::string& password)>;

} // namespace tintlace
