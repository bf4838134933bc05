#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Set before the application object exists: discovery runs this binary too.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(QStringLiteral(KESTOVA_TEST_OUTPUT_DIR));
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
