#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "app/PuzzlePageViews.h"

int main(int argc, char** argv)
{
    // Widgets and fonts need a platform; without a display, draw offscreen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    zentrova::registerPuzzlePageViews();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
