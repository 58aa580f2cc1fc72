// The colour panel paints its colour, a grey border and its caption, centred, in the caption's
// colour, and tells assistive technology whether it is a button or a caption.
#include "gui/ColorPanel.h"
#include "platform/Color.h"
#include "render/FontSetup.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

namespace tintlace {
namespace {

// The rectangle of the pixels in `ink`.
QRect inkBox(const QImage& image, QRgb ink) {
    // Uniting an empty QRect with a 1×1 rectangle gives that rectangle, so the box becomes the
    // bounding box of the ink. It stays empty when no pixel has that colour.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == ink)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(ColorPanel, PaintsItsColourBorderAndCentredCaption) {
    ColorPanel panel(nullptr, makeColor(255, 255, 0));
    panel.setFontColor(makeColor(0, 0, 160));
    panel.setFont(letteringFont(16, true));
    // At 116×26 the panel's centre is (58, 13), the point the caption box is measured against.
    panel.resize(116, 26);
    for (const char* caption : {"Left", "Center", "000"}) {
        SCOPED_TRACE(caption);
        panel.setText(caption);
        EXPECT_EQ(panel.text(), caption);
        // The image is converted to RGB32 so that pixel() can be compared exactly with qRgb
        // values.
        const QImage image = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), QSize(116, 26));
        // Opposite corners must show the grey border, while (2, 2), just inside it, shows the
        // panel's yellow.
        EXPECT_EQ(image.pixel(0, 0), qRgb(128, 128, 128));
        EXPECT_EQ(image.pixel(115, 25), qRgb(128, 128, 128));
        EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 0));
        const QRect caption = inkBox(image, qRgb(0, 0, 160));
        ASSERT_FALSE(caption.isEmpty());
        // A tolerance of two pixels allows for how the font rounds, for captions of different
        // widths.
        EXPECT_NEAR(caption.center().x(), 58, 2);
        EXPECT_NEAR(caption.center().y(), 13, 2);
        // A width over 10 rules out a few stray pixels that only happen to share the caption's
        // colour.
        EXPECT_GT(caption.width(), 10);
    }
}

TEST(ColorPanel, IsAButtonToAssistiveTechnologyOnlyWhereItIsPressed) {
    struct Case {
        const char* what;
        bool reachable, editable;
        QAccessible::Role role;
    };
    // A panel is a button only when it is keyboard-reachable; being editable alone still leaves it
    // a caption.
    for (const Case& c : {Case{"shadow swatch", false, false, QAccessible::StaticText},
                          Case{"stop panel", true, false, QAccessible::Button},
                          Case{"value panel", false, true, QAccessible::StaticText}}) {
        SCOPED_TRACE(c.what);
        ColorPanel panel(nullptr);
        if (c.reachable)
            panel.setKeyboardReachable();
        panel.setEditable(c.editable);
        panel.setText("Left");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&panel);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), c.role);
        EXPECT_EQ(accessible->text(QAccessible::Name), "Left");
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        int clicks = 0;
        QObject::connect(&panel, &ColorPanel::clicked, [&clicks] { ++clicks; });
        const bool pressable = c.role == QAccessible::Button;
        EXPECT_EQ(actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                  pressable);
        // The press is tried on every case, so a caption that offers no press action must also
        // emit no click.
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(clicks, pressable ? 1 : 0);
    }
}

} // namespace
} // namespace tintlace
