// The gradation of a gradient of any stops against a reference nobody here wrote: Chromium
// paints a CSS linear-gradient with the same stops, and character i of n must take the colour
// the gradient has at i / (n - 1) of its width, within 1 of 255 per channel (the browser
// dithers its gradients by that much), mixed in sRGB and in OKLab. Opacity is compared as what
// shows over the white page, within 2: the colour, its opacity and the mix over the page are
// each rounded once on our side.
//
// Every design is one row of the page: a gradient (n - 1) x Step + 1 pixels wide whose stops
// sit half a pixel in, so that the centre of pixel i x Step lies exactly at i / (n - 1) of it.
// A character placed exactly on a hard edge takes the later stop; the browser's single-precision
// arithmetic falls on either side there, so the earlier stop is accepted from it too.
//
// Below those rows, each design's CSS gradient as the markup writes it (positions in percent)
// fills a row StripWidth pixels wide, and its pixels are the gradient's colours at their
// centres, which never fall on a whole hundredth of a percent.
#include "Chromium.h"

#include "engine/CharSplit.h"
#include "engine/GradientPatterns.h"
#include "engine/StopList.h"
#include "markup/CssGradient.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace tintlace {
namespace {

constexpr int Step = 5;      // pixels between two characters' places
constexpr int RowHeight = 2; // pixels
constexpr int StripWidth = 1024;

struct Design {
    std::vector<GradientStop> stops;
    ColorSpace space;
    int count; // characters
};

// 2..16 stops at random places, with hard edges, stops at the sides, stops on characters'
// places and, in every third design, stops that are not opaque.
Design randomDesign(std::mt19937& random, ColorSpace space, bool withOpacity) {
    Design d{{}, space, 2 + static_cast<int>(random() % 40)};
    const int stops = 2 + static_cast<int>(random() % 15);
    std::vector<int> positions;
    for (int k = 0; k < stops; ++k) {
        switch (random() % 6) {
        case 0: // on a character's place, where it is a whole hundredth
            positions.push_back(FullPosition * static_cast<int>(random() % d.count) /
                                (d.count - 1));
            break;
        case 1: // a hard edge with the stop before
            positions.push_back(positions.empty() ? 0 : positions.back());
            break;
        default:
            positions.push_back(static_cast<int>(random() % (FullPosition + 1)));
        }
    }
    std::sort(positions.begin(), positions.end());
    if (random() % 3 == 0)
        positions.front() = 0;
    if (random() % 3 == 0)
        positions.back() = FullPosition;
    for (const int position : positions) {
        const Color color = static_cast<Color>(random() & 0xFFFFFF);
        const int alpha = withOpacity && random() % 2 ? static_cast<int>(random() % 256) : 255;
        d.stops.push_back({color, position, alpha});
    }
    EXPECT_EQ(stopsProblem(d.stops), std::nullopt);
    return d;
}

std::string cssColor(const GradientStop& stop) {
    char code[10];
    std::snprintf(code, sizeof code, "#%02x%02x%02x%02x", colorRed(stop.color),
                  colorGreen(stop.color), colorBlue(stop.color), stop.alpha);
    return code;
}

std::string rowOf(const Design& d) {
    const int span = (d.count - 1) * Step;
    std::string row = "<div style=\"width:" + std::to_string(span + 1) +
                      "px;height:" + std::to_string(RowHeight) +
                      "px;background-image:linear-gradient(to right" +
                      (d.space == ColorSpace::Oklab ? " in oklab" : "");
    for (const GradientStop& stop : d.stops) {
        char place[32];
        std::snprintf(place, sizeof place, "%.6fpx",
                      0.5 + static_cast<double>(stop.position) * span / FullPosition);
        row += "," + cssColor(stop) + " " + place;
    }
    return row + ")\"></div>";
}

// The first of the stops that share character i's exact place, when more than one does.
const GradientStop* earlierStopOnHardEdge(const Design& d, int i) {
    if (FullPosition * i % (d.count - 1) != 0)
        return nullptr;
    const int place = FullPosition * i / (d.count - 1);
    const auto first = std::find_if(d.stops.begin(), d.stops.end(),
                                    [place](const GradientStop& s) { return s.position == place; });
    const auto last = std::find_if(first, d.stops.end(),
                                   [place](const GradientStop& s) { return s.position != place; });
    return last - first >= 2 ? &*first : nullptr;
}

TEST(GradientReference, ChromiumPaintsTheGradationsColoursAndTheMarkupsGradient) {
    const QString chromium = testing::chromiumPath();
    if (chromium.isEmpty())
        GTEST_SKIP() << "no chromium (tools/install-deps.sh --web installs it)";
    std::mt19937 random(33);
    std::vector<Design> designs;
    for (int k = 0; k < 300; ++k) {
        Design d = randomDesign(random, k % 2 ? ColorSpace::Oklab : ColorSpace::Srgb, k % 3 == 0);
        if (!isPlainThreeStops(d.stops)) // those keep the whole steps of the three stops
            designs.push_back(std::move(d));
    }
    std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>stops</title>"
                       "</head><body style=\"margin:0;background:#ffffff\">";
    int width = 0;
    for (const Design& d : designs) {
        page += rowOf(d);
        width = std::max(width, (d.count - 1) * Step + 1);
    }
    for (const Design& d : designs)
        page += "<div style=\"width:" + std::to_string(StripWidth) +
                "px;height:" + std::to_string(RowHeight) + "px;" +
                cssGradientDeclarations({PatternKind::Gradation, d.stops, d.space}) + "\"></div>";
    page += "</body></html>\n";
    QTemporaryDir dir;
    const int rows = static_cast<int>(designs.size());
    const int height = 2 * rows * RowHeight;
    const QImage shot = testing::screenshotOf(chromium, dir, page, {},
                                              QSize(std::max(width, StripWidth) + 20, height + 20));
    ASSERT_GE(shot.height(), height);

    int compared = 0;
    for (std::size_t row = 0; row < designs.size(); ++row) {
        const Design& d = designs[row];
        CharTable table;
        splitText(std::string(d.count, 'M'), table);
        applyGradientPattern(table, PatternKind::Gradation, d.stops, d.space);
        for (int i = 0; i < d.count; ++i) {
            const Color shown = colorOver(table.colors[i + 1], table.alphas[i + 1], 0xFFFFFF);
            const QRgb painted = shot.pixel(i * Step, static_cast<int>(row) * RowHeight);
            const auto near = [painted](Color color, int tolerance) {
                return std::abs(colorRed(color) - qRed(painted)) <= tolerance &&
                       std::abs(colorGreen(color) - qGreen(painted)) <= tolerance &&
                       std::abs(colorBlue(color) - qBlue(painted)) <= tolerance;
            };
            bool matches = near(shown, table.alphas[i + 1] == 255 ? 1 : 2);
            if (const GradientStop* before = earlierStopOnHardEdge(d, i); before && !matches)
                matches = near(colorOver(before->color, before->alpha, 0xFFFFFF),
                               before->alpha == 255 ? 1 : 2);
            EXPECT_TRUE(matches) << "design " << row << " (" << stopListText(d.stops) << ", "
                                 << (d.space == ColorSpace::Oklab ? "oklab" : "srgb") << ", "
                                 << d.count << " characters) character " << i << ": ours "
                                 << hexColorCode(shown) << ", Chromium's "
                                 << hexColorCode(
                                        makeColor(qRed(painted), qGreen(painted), qBlue(painted)));
            ++compared;
        }
    }
    EXPECT_GT(compared, 3000);

    compared = 0;
    for (int row = 0; row < rows; ++row) {
        const Design& d = designs[row];
        for (int x = row % 7; x < StripWidth; x += 7) {
            const GradientPoint point =
                gradientPointAt(d.stops, d.space, (x + 0.5) * FullPosition / StripWidth);
            const Color shown = colorOver(point.color, point.alpha, 0xFFFFFF);
            const QRgb painted = shot.pixel(x, (rows + row) * RowHeight);
            const int tolerance = point.alpha == 255 ? 1 : 2;
            EXPECT_TRUE(std::abs(colorRed(shown) - qRed(painted)) <= tolerance &&
                        std::abs(colorGreen(shown) - qGreen(painted)) <= tolerance &&
                        std::abs(colorBlue(shown) - qBlue(painted)) <= tolerance)
                << "the CSS gradient of design " << row << " ("
                << cssGradientDeclarations({PatternKind::Gradation, d.stops, d.space})
                << ") at pixel " << x << ": ours " << hexColorCode(shown) << ", Chromium's "
                << hexColorCode(makeColor(qRed(painted), qGreen(painted), qBlue(painted)));
            ++compared;
        }
    }
    EXPECT_GT(compared, 20000);
}

} // namespace
} // namespace tintlace
