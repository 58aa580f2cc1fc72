// The width the preview names for a picture is the width of the picture written.
#include "render/PictureRender.h"

#include <gtest/gtest.h>

namespace tintlace {
namespace {

TEST(PictureWidth, IsTheWidthOfTheWholeTextsPicture) {
    const std::string texts[] = {"Hi", std::string(120, 'W'), "色とりどりの文字列", ""};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        for (int scale : {1, 3}) {
            Design design;
            design.text = text;
            design.picture.scale = scale;
            const std::optional<Picture> picture = renderPicture(design);
            EXPECT_EQ(pictureWidth(design), picture ? picture->rgb.width() / scale : 0);
        }
    }
    Design wide;
    wide.text = std::string(120, 'W');
    EXPECT_GT(pictureWidth(wide), 800) << "a text beyond the preview image";
}

} // namespace
} // namespace tintlace
