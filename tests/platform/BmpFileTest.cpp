/*
 * Checks saveBmp24 and bmp24FileBytes by parsing the written file by hand. readBmp24 verifies each
 * field of the 14-byte file header and the 40-byte info header, then returns the rows top first,
 * so random pixels can be compared with the source bitmap. Each test writes into a per-process
 * temporary folder and counts its entries to show that failures leave the old file and no
 * temporary behind.
 */
#include "platform/BmpFile.h"
#include "platform/UserError.h"

#include "platform/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <utility>

#include <unistd.h>

namespace tintlace {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

std::uint32_t le32(const Bytes& b, std::size_t at) {
    // Each byte is promoted to int before shifting; the top byte is cast to uint32 first so that a
    // value of 0x80 or more is not shifted into the sign bit of an int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t le16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Reads a 24-bit BMP by hand, checking every header field, and returns its pixels top row
// first as blue, green, red triples.
std::vector<Bytes> readBmp24(const Bytes& file, int& width, int& height) {
    // 54 bytes is the 14-byte file header plus the 40-byte info header, so no palette or gap may
    // precede the pixels.
    EXPECT_GE(file.size(), 54u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    // Following the standard BMP layout: offset 2 holds the total file size, offsets 6 and 8 are
    // reserved and must be zero, offset 10 is the pixel offset, and offset 14 is the info header
    // size.
    EXPECT_EQ(le32(file, 2), file.size());
    EXPECT_EQ(le16(file, 6), 0);
    EXPECT_EQ(le16(file, 8), 0);
    EXPECT_EQ(le32(file, 10), 54u);
    EXPECT_EQ(le32(file, 14), 40u);
    width = static_cast<int>(le32(file, 18));
    height = static_cast<int>(le32(file, 22));
    EXPECT_GT(width, 0);
    // A positive height means the rows are stored bottom-up, which the row extraction below relies
    // on.
    EXPECT_GT(height, 0); // bottom-up
    // One plane, 24 bits per pixel, and compression 0 (uncompressed).
    EXPECT_EQ(le16(file, 26), 1);
    EXPECT_EQ(le16(file, 28), 24);
    EXPECT_EQ(le32(file, 30), 0u);
    // Worked stride: width 5 gives 15 bytes, rounded up to 16; width 800 gives 2400 with no
    // padding.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    EXPECT_EQ(le32(file, 34), stride * static_cast<std::size_t>(height));
    EXPECT_EQ(le32(file, 38), 0u);
    // The resolution fields and both palette counts must all be zero.
    EXPECT_EQ(le32(file, 42), 0u);
    EXPECT_EQ(le32(file, 46), 0u);
    EXPECT_EQ(le32(file, 50), 0u);
    EXPECT_EQ(file.size(), 54 + stride * static_cast<std::size_t>(height));
    std::vector<Bytes> rows;
    for (int y = 0; y < height; ++y) {
        // File rows are bottom-up. With a height of 3, top row 0 is read from 54 + 2 * stride.
        const std::size_t at = 54 + stride * static_cast<std::size_t>(height - 1 - y);
        rows.emplace_back(file.begin() + static_cast<long>(at),
                          file.begin() +
                              static_cast<long>(at + 3 * static_cast<std::size_t>(width)));
        // The writer must emit zero padding even though the test fills the bitmap's own padding
        // with random bytes.
        for (std::size_t pad = at + 3 * static_cast<std::size_t>(width); pad < at + stride; ++pad)
            EXPECT_EQ(file[pad], 0) << "padding of row " << y;
    }
    return rows;
}

// The folder name carries the process id, and the destructor removes the whole tree, so each test
// iteration starts and ends with nothing left on disk.
class BmpFolder {
public:
    BmpFolder() {
        m_path = fs::temp_directory_path() / ("tintlace-bmp-" + std::to_string(::getpid()));
        fs::create_directories(m_path);
    }
    ~BmpFolder() { fs::remove_all(m_path); }
    std::string file(const std::string& name) const { return (m_path / name).string(); }
    // Counts the direct children, which is how the tests detect a temporary file left beside the
    // target.
    std::size_t entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_path), fs::directory_iterator()));
    }

private:
    fs::path m_path;
};

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(BmpFile, EveryHeaderFieldAndPixel) {
    // The fixed seed makes the random pixels repeat from run to run. The sizes need 1, 2, 1 and 0
    // padding bytes per row respectively.
    std::mt19937 random(24);
    for (const auto& [w, h] :
         {std::pair{1, 1}, std::pair{2, 3}, std::pair{5, 4}, std::pair{800, 65}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Bitmap bitmap(w, h, PixelFormat::pf24bit);
        for (int y = 0; y < h; ++y)
            for (int i = 0; i < bitmap.bytesPerLine(); ++i)
                bitmap.scanLine(y)[i] = static_cast<std::uint8_t>(random()); // padding too
        BmpFolder folder;
        const std::string path = folder.file("picture.bmp");
        saveBmp24(bitmap, path);
        int width = 0, height = 0;
        const std::vector<Bytes> rows = readBmp24(readFile(path), width, height);
        ASSERT_EQ(width, w);
        ASSERT_EQ(height, h);
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(rows[y], Bytes(bitmap.scanLine(y), bitmap.scanLine(y) + 3 * w)) << y;
        // Exactly one entry proves that no temporary file was left beside the saved picture.
        EXPECT_EQ(folder.entries(), 1u);
    }
}

TEST(BmpFile, FailuresLeaveNothingBehind) {
    BmpFolder folder;
    Bitmap bitmap(3, 3, PixelFormat::pf24bit);
    const std::string existing = folder.file("old.bmp");
    std::ofstream(existing) << "old";
    fs::create_directory(folder.file("dir.bmp"));
    // A missing parent folder must fail with ENOENT and a directory target with EISDIR, in the
    // same wording cannotCreateFileError produces.
    const std::pair<std::string, int> cases[] = {{folder.file("missing/a.bmp"), ENOENT},
                                                 {folder.file("dir.bmp"), EISDIR}};
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        try {
            saveBmp24(bitmap, path);
            ADD_FAILURE() << "no error";
        } catch (const UserError& e) {
            EXPECT_STREQ(e.what(), cannotCreateFileError(path, reason).what());
        }
    }
    // Only old.bmp and dir.bmp remain, so neither failure left a file behind.
    EXPECT_EQ(folder.entries(), 2u);
    saveBmp24(bitmap, existing);
    // Overwriting an existing file works: a 3x3 picture has a stride of 12 (9 rounded up), giving
    // 54 + 36 bytes.
    EXPECT_EQ(readFile(existing).size(), 54u + 3 * 12);
}

TEST(BmpFile, AWriteStoppedByTheFileSizeLimitLeavesTheOldFile) {
    BmpFolder folder;
    const std::string path = folder.file("old.bmp");
    std::ofstream(path) << "old";
    std::string message;
    {
        // A 20x20 picture needs 54 + 20 * 60 bytes. The limit lets the 54-byte header through, so
        // the write fails partway with EFBIG.
        testing::FileSizeLimit limit(64); // the header fits, the rows do not
        message =
            testing::messageOf([&] { saveBmp24(Bitmap(20, 20, PixelFormat::pf24bit), path); });
    }
    // saveBmp24 reports a failure stopped by the size limit through cannotCreateFileError.
    EXPECT_EQ(message, cannotCreateFileError(path, EFBIG).what());
    const std::string old = "old";
    // The old contents must survive byte for byte, so the partial write never touched the target.
    EXPECT_EQ(readFile(path), Bytes(old.begin(), old.end()));
    EXPECT_EQ(folder.entries(), 1u) << "no temporary file may stay behind";
}

TEST(BmpFile, OnlyNonEmpty24BitBitmaps) {
    // Both a 32-bit bitmap and a zero-width 24-bit one are refused with invalid_argument rather
    // than producing a file.
    EXPECT_THROW(bmp24FileBytes(Bitmap(2, 2, PixelFormat::pf32bit)), std::invalid_argument);
    EXPECT_THROW(bmp24FileBytes(Bitmap(0, 2, PixelFormat::pf24bit)), std::invalid_argument);
}

} // namespace
} // namespace tintlace
