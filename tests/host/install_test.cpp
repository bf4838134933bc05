/*
 * Runs CMake's install step on the finished build into a temporary prefix and checks the
 * executable, the desktop entry and one icon per size there.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(HostInstall, InstallsTheProgramWithItsDesktopEntryAndIcons)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    QProcess install;
    // With the channels merged, the one readAll() below also carries the error text when the exit
    // code is not 0.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(KESTOVA_CMAKE_COMMAND),
                  {u"--install"_qs, QStringLiteral(KESTOVA_BUILD_DIR), u"--prefix"_qs, prefix.path()});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();

    const QDir root(prefix.path());
    EXPECT_TRUE(QFileInfo(root.filePath(u"bin/kestova"_qs)).isExecutable());

    QSettings entry(root.filePath(u"share/applications/kestova.desktop"_qs), QSettings::IniFormat);
    // The INI reader takes the section [Desktop Entry] as a group, so the keys are read without a
    // prefix.
    entry.beginGroup(u"Desktop Entry"_qs);
    EXPECT_EQ(entry.value(u"Type"_qs).toString(), u"Application"_qs);
    EXPECT_EQ(entry.value(u"Name"_qs).toString(), u"Kestova"_qs);
    EXPECT_EQ(entry.value(u"Exec"_qs).toString(), u"kestova"_qs);
    EXPECT_EQ(entry.value(u"Icon"_qs).toString(), u"kestova"_qs);

    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        // arg() fills both places of %1: 48 gives 48x48/apps/kestova.png.
        const QImage icon(root.filePath(u"share/icons/hicolor/%1x%1/apps/kestova.png"_qs.arg(size)));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
    }
}
