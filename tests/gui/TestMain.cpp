// The window tests need a QApplication; they run on Qt's offscreen platform, with the faces the
// program sets up for itself.
#include "render/FontSetup.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    tintlace::installFontSubstitutions();
    QApplication::setFont(tintlace::windowFont());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
