#include "main_window_host.h"

#include "core/theme/system_color_scheme.h"

#include "support/wait_until.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Notes whether the first frame was painted when the window was first shown.
class ShowWatcher : public QObject {
public:
    bool shown = false;
    bool paintedBeforeShown = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            paintedBeforeShown = watched->property("kestovaFirstFramePainted").toBool();
        }
        return false;
    }
};

QProcessEnvironment cleanEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_qs, home.path());
    env.insert(u"XDG_DATA_HOME"_qs, home.filePath(u"data"_qs));
    env.insert(u"XDG_CONFIG_HOME"_qs, home.filePath(u"config"_qs));
    env.remove(u"KESTOVA_TEST_PLATFORM"_qs);
    return env;
}

}  // namespace

TEST(MainWindowHost, OpensHiddenAtItsPlaceAndShowsAtTheFirstFrame)
{
    QMainWindow window;
    ShowWatcher watcher;
    window.installEventFilter(&watcher);
    ASSERT_TRUE(openMainWindow(window));

    EXPECT_EQ(window.windowTitle(), u"Kestova"_qs);
    ASSERT_TRUE(window.windowHandle());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(10, 10));
    EXPECT_EQ(window.size(), QSize(1280, 720));

    ASSERT_TRUE(waitUntil([&] { return window.isVisible(); }));
    EXPECT_TRUE(watcher.paintedBeforeShown);
    EXPECT_EQ(window.geometry().size(), QSize(1280, 720));
}

TEST(HostProgram, ExitsWithZeroAfterTheWindowIsClosed)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess program;
    QProcessEnvironment env = cleanEnvironment(home);
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    env.insert(u"KESTOVA_QUIT_AFTER_FIRST_FRAME"_qs, u"1"_qs);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KESTOVA_HOST_PROGRAM), {u"an-argument"_qs});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

TEST(HostProgram, WithoutADisplaySaysSoOnOneLineAndExitsWithOne)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess program;
    QProcessEnvironment env = cleanEnvironment(home);
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    env.remove(u"DISPLAY"_qs);
    env.remove(u"WAYLAND_DISPLAY"_qs);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KESTOVA_HOST_PROGRAM));
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the program aborted";
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()),
              u"Kestova cannot open its window: no display could be reached.\n"_qs);
}

// Under X11 the title bar's variant follows the desktop; read back with xprop. Run
// offscreen, the test starts Xvfb and runs itself again on it.
TEST(HostTitleBar, FollowsTheDesktopSchemeUnderX11)
{
    if (QGuiApplication::platformName() == u"xcb"_qs) {
        QMainWindow window;
        SystemColorScheme scheme;
        scheme.applyPortalValue(0);
        ASSERT_TRUE(openMainWindow(window, &scheme));
        ASSERT_TRUE(waitUntil([&] { return window.isVisible(); }, 5000));
        auto variant = [&] {
            QProcess xprop;
            xprop.start(u"xprop"_qs, {u"-id"_qs, QString::number(window.winId()), u"_GTK_THEME_VARIANT"_qs});
            xprop.waitForFinished(10000);
            return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
        };
        struct Step {
            uint portalValue;
            QString expected;
        };
        EXPECT_EQ(variant(), u"_GTK_THEME_VARIANT(UTF8_STRING) = \"light\""_qs);
        const QList<Step> steps = {{1, u"dark"_qs}, {2, u"light"_qs}, {1, u"dark"_qs}, {0, u"light"_qs}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.portalValue);
            scheme.applyPortalValue(step.portalValue);
            EXPECT_EQ(variant(), u"_GTK_THEME_VARIANT(UTF8_STRING) = \""_qs + step.expected + u'"');
        }
        return;
    }

    if (QStandardPaths::findExecutable(u"Xvfb"_qs).isEmpty() || QStandardPaths::findExecutable(u"xprop"_qs).isEmpty())
        GTEST_SKIP() << "Xvfb and xprop are needed";
    QProcess xvfb;
    xvfb.setProcessChannelMode(QProcess::SeparateChannels);
    // -displayfd 1 writes the display number it took to stdout.
    xvfb.start(u"Xvfb"_qs, {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs, u"1600x1000x24"_qs, u"-nolisten"_qs, u"tcp"_qs});
    ASSERT_TRUE(xvfb.waitForStarted(10000));
    ASSERT_TRUE(xvfb.waitForReadyRead(20000));
    const QString display = u":"_qs + QString::fromUtf8(xvfb.readAllStandardOutput()).trimmed();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"KESTOVA_TEST_PLATFORM"_qs, u"xcb"_qs);
    env.insert(u"DISPLAY"_qs, display);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=HostTitleBar.FollowsTheDesktopSchemeUnderX11"_qs});
    const bool finished = child.waitForFinished(60000);
    const QString output = QString::fromUtf8(child.readAll());
    xvfb.terminate();
    xvfb.waitForFinished(5000);
    ASSERT_TRUE(finished);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(u"[  PASSED  ] 1 test"_qs)) << output.toStdString();
}
