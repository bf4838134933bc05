/*
 * Checks that a Qt application object exists while the tests run.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

TEST(Smoke, ApplicationObjectExists)
{
    EXPECT_NE(QCoreApplication::instance(), nullptr);
}
