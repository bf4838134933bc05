#include <QApplication>
#include <QDir>

#include "core/utils/pin_local_time_zone.h"
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Set before the application object exists: discovery runs this binary too.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    pinLocalTimeZone();   // as the program does
    QDir().mkpath(QStringLiteral(KESTOVA_TEST_OUTPUT_DIR));
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
