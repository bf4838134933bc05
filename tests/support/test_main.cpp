#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

#include "core/utils/pin_local_time_zone.h"

int main(int argc, char** argv)
{
    // Set before the application object exists: discovery runs this binary too. A test
    // that needs a real window system runs this binary again with KESTOVA_TEST_PLATFORM.
    const QByteArray platform = qgetenv("KESTOVA_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    pinLocalTimeZone();   // as the program does
    QDir().mkpath(QStringLiteral(KESTOVA_TEST_OUTPUT_DIR));
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
