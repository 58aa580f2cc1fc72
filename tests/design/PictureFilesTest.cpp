/*
 * Checks that pictureFormatOfPath takes the format from the file name's extension, in any letter
 * case, or else from the type chosen in the dialog, and that withPictureExtension then appends
 * that format's extension only when the name lacks it.
 */
#include "design/PictureFiles.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

TEST(PictureFiles, TheExtensionDecidesTheFormatAndIsAddedWhenMissing) {
    struct Case {
        std::string path;
        PictureFormat chosen; // the file type chosen in the dialog
        PictureFormat format;
        std::string written;
    };
    // A dot inside a directory name, or a name that is only a dot and an extension, does not count
    // as an extension.
    const Case cases[] = {
        {"/d/sign", PictureFormat::Png, PictureFormat::Png, "/d/sign.png"},
        {"/d/sign", PictureFormat::Svg, PictureFormat::Svg, "/d/sign.svg"},
        {"/d/sign.BMP", PictureFormat::Png, PictureFormat::Bmp, "/d/sign.BMP"},
        {"/d/sign.v2", PictureFormat::Bmp, PictureFormat::Bmp, "/d/sign.v2.bmp"},
        {"/d.png/sign", PictureFormat::Bmp, PictureFormat::Bmp, "/d.png/sign.bmp"},
        {"/d/.png", PictureFormat::Bmp, PictureFormat::Bmp, "/d/.png.bmp"},
    };
    for (const Case& c : cases) {
        const PictureFormat format = pictureFormatOfPath(c.path, c.chosen);
        EXPECT_EQ(format, c.format) << c.path;
        EXPECT_EQ(withPictureExtension(c.path, format), c.written) << c.path;
    }
}

} // namespace
} // namespace tintlace
