/*
 * Tests the start of the host at three levels: openMainWindow() called in this process, the built
 * program run as a child with its exit code and error text read back, and a window on an X server
 * measured from outside with xwininfo and xprop. The last test plays two parts: on xcb it makes
 * the checks, on another platform it starts Xvfb and runs this same binary again for each scale.
 * Children take their settings from environment variables, so an environment must be complete
 * before start().
 */
#include "main_window_host.h"

#include "core/theme/system_color_scheme.h"

#include "support/wait_until.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Counts the paints of the window's content.
class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Notes how often the content had been painted when the window was first shown.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(const PaintCounter& content) : _content(content) {}
    bool shown = false;
    int paintsBeforeShown = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only the first Show is noted, so a later hide and show cannot overwrite the count.
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            paintsBeforeShown = _content.paints;
        }
        // False lets the event go on to the window; the watcher only looks.
        return false;
    }

private:
    const PaintCounter& _content;
};

// Starts from the system's environment and points home, data and config into the temporary folder,
// so that lookups through these variables do not land in the user's own folders.
// KESTOVA_TEST_PLATFORM goes because it is meant for the test's own runs, not for the program.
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
    auto* content = new PaintCounter;
    window.setCentralWidget(content);
    // Declared after the window and so destroyed before it, while the content it refers to, which
    // the window owns, still exists.
    ShowWatcher watcher(*content);
    window.installEventFilter(&watcher);
    ASSERT_TRUE(openMainWindow(window));

    EXPECT_EQ(window.windowTitle(), u"Kestova"_qs);
    ASSERT_TRUE(window.windowHandle());
    // The native window exists at this point but is hidden; the show may only happen while
    // waitUntil() below waits.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(10, 10));
    EXPECT_EQ(window.size(), QSize(1280, 720));

    ASSERT_TRUE(waitUntil([&] { return window.isVisible(); }));
    EXPECT_GT(watcher.paintsBeforeShown, 0) << "the window was shown before its first frame was painted";
    EXPECT_EQ(window.geometry().size(), QSize(1280, 720));
}

TEST(HostProgram, ExitsWithZeroAfterTheWindowIsClosed)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess program;
    QProcessEnvironment env = cleanEnvironment(home);
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    // Nobody closes the window here: with this variable set the program is expected to end by
    // itself within the 60 seconds.
    env.insert(u"KESTOVA_QUIT_AFTER_FIRST_FRAME"_qs, u"1"_qs);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KESTOVA_HOST_PROGRAM), {u"an-argument"_qs});
    ASSERT_TRUE(program.waitForFinished(60000));
    // Checked before the exit code, which means something only after a normal exit.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

// A database that cannot be opened ends the start with its reason, while the fonts are
// still being read on their own thread: the program must not abort on the way out.
TEST(HostProgram, AnUnreadableDatabaseEndsTheStartWithOne)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // QFile creates no folders, so Documents has to exist before the file in it can be opened for
    // writing.
    ASSERT_TRUE(QDir().mkpath(home.filePath(u"Documents"_qs)));
    QFile file(home.filePath(u"Documents/kestova.sqlite"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // SQLite knows its files by their header, so plain text is refused with "file is not a
    // database", the reason expected below.
    file.write("this is not a database file, only some text in its place\n");
    // Closing writes out the buffered text before the program starts and looks at the file.
    file.close();
    QProcess program;
    QProcessEnvironment env = cleanEnvironment(home);
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    env.insert(u"KESTOVA_QUIT_AFTER_FIRST_FRAME"_qs, u"1"_qs);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KESTOVA_HOST_PROGRAM));
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the program aborted";
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError()).contains(u"Kestova could not start: file is not a database"_qs));
}

TEST(HostProgram, WithoutADisplaySaysSoOnOneLineAndExitsWithOne)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess program;
    QProcessEnvironment env = cleanEnvironment(home);
    // Asking for xcb and removing both display variables leaves no display to be found, even when
    // the tests run inside a desktop session.
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    env.remove(u"DISPLAY"_qs);
    env.remove(u"WAYLAND_DISPLAY"_qs);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KESTOVA_HOST_PROGRAM));
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the program aborted";
    EXPECT_EQ(program.exitCode(), 1);
    // Compared as a whole and not with contains(), so one extra line on stderr fails the test.
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()),
              u"Kestova cannot open its window: no display could be reached.\n"_qs);
}

// What xwininfo tells of a window: its place and size in physical pixels.
QRect physicalGeometry(WId window)
{
    // Asks the X server through the tool and not Qt, so the numbers are free of Qt's scaling. When
    // the tool fails or prints no such field, the match is empty and toInt() gives 0; the caller
    // therefore polls for a width above 0.
    QProcess xwininfo;
    xwininfo.start(u"xwininfo"_qs, {u"-id"_qs, QString::number(window)});
    xwininfo.waitForFinished(10000);
    const QString text = QString::fromUtf8(xwininfo.readAllStandardOutput());
    auto field = [&](const QString& name) {
        // The minus sign is optional because a window can lie left of or above the screen's
        // origin. "Width: 1920" gives 1920.
        const QRegularExpression pattern(name + u":\\s+(-?\\d+)"_qs);
        return pattern.match(text).captured(1).toInt();
    };
    return {field(u"Absolute upper-left X"_qs), field(u"Absolute upper-left Y"_qs), field(u"Width"_qs),
            field(u"Height"_qs)};
}

// Under X11 the window takes its place in physical pixels by Qt's scale, and the title
// bar's variant follows the desktop (read back with xprop). Run offscreen, the test starts
// Xvfb and runs itself again on it, once per scale.
TEST(HostUnderX11, PlaceAndTitleBarVariant)
{
    // The child's part, on xcb: the window lives on the X server, where the tools can see it.
    if (QGuiApplication::platformName() == u"xcb"_qs) {
        QMainWindow window;
        SystemColorScheme scheme;
        scheme.applyPortalValue(0);
        ASSERT_TRUE(openMainWindow(window, &scheme));
        EXPECT_FALSE(window.isVisible());
        ASSERT_TRUE(waitUntil([&] { return window.isVisible(); }, 5000));
        // Unset counts as 1, so this part also works on an X display without a scale set.
        const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_qs).toDouble();
        // Qt's own geometry is in device-independent pixels and stays the same at every scale.
        EXPECT_EQ(window.geometry(), QRect(10, 10, 1280, 720));
        // isVisible() is Qt's view of the window; the server's answer can come later, so it is
        // polled.
        ASSERT_TRUE(waitUntil([&] { return physicalGeometry(window.winId()).width() > 0; }, 5000));
        // At scale 1.5 the place 10, 10 becomes 15, 15 and the size 1280 x 720 becomes 1920 x
        // 1080.
        EXPECT_EQ(physicalGeometry(window.winId()),
                  QRect(qRound(10 * scale), qRound(10 * scale), qRound(1280 * scale), qRound(720 * scale)));
        // Gives xprop's whole line without its line end, so the comparisons cover the property's
        // type as well as its value.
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
        // 1 stands for dark, 0 and 2 for light. Beginning from light, the variant has to change at
        // every step, so a property that is not written again fails at once.
        const QList<Step> steps = {{1, u"dark"_qs}, {2, u"light"_qs}, {1, u"dark"_qs}, {0, u"light"_qs}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.portalValue);
            scheme.applyPortalValue(step.portalValue);
            // Read without waiting: the new value must have reached the server by the time
            // applyPortalValue() returns.
            EXPECT_EQ(variant(), u"_GTK_THEME_VARIANT(UTF8_STRING) = \""_qs + step.expected + u'"');
        }
        return;
    }

    // CI sets KESTOVA_REQUIRE_XVFB=1: a missing tool is a failure there, not a skip.
    for (const QString& tool : {u"Xvfb"_qs, u"xprop"_qs, u"xwininfo"_qs}) {
        // FAIL() and GTEST_SKIP() both return from the test, so Xvfb is not started unless all
        // three tools are found.
        if (!QStandardPaths::findExecutable(tool).isEmpty())
            continue;
        if (qEnvironmentVariable("KESTOVA_REQUIRE_XVFB") == u"1"_qs)
            FAIL() << tool.toStdString() << " is needed (scripts/setup installs it)";
        GTEST_SKIP() << tool.toStdString() << " is needed (scripts/setup installs it)";
    }
    QProcess xvfb;
    // Stdout must carry the display number alone; server messages mixed into it would spoil the
    // display name built below.
    xvfb.setProcessChannelMode(QProcess::SeparateChannels);
    // -displayfd 1 writes the display number it took to stdout.
    xvfb.start(u"Xvfb"_qs, {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs, u"2800x1800x24"_qs, u"-nolisten"_qs, u"tcp"_qs});
    ASSERT_TRUE(xvfb.waitForStarted(10000));
    ASSERT_TRUE(xvfb.waitForReadyRead(20000));
    // "99" and a line end become ":99", the form DISPLAY takes.
    const QString display = u":"_qs + QString::fromUtf8(xvfb.readAllStandardOutput()).trimmed();

    for (const QString& scale : {u"1"_qs, u"1.5"_qs, u"2"_qs}) {
        SCOPED_TRACE(scale.toStdString());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"KESTOVA_TEST_PLATFORM"_qs, u"xcb"_qs);
        env.insert(u"DISPLAY"_qs, display);
        env.insert(u"QT_SCALE_FACTOR"_qs, scale);
        // Both variables could bring in a scaling of their own besides QT_SCALE_FACTOR, and the
        // expected physical sizes would no longer hold.
        env.remove(u"QT_SCREEN_SCALE_FACTORS"_qs);
        env.remove(u"QT_AUTO_SCREEN_SCALE_FACTOR"_qs);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The filter picks this very test. The child finds itself on xcb, takes the first branch
        // and returns there, so it starts no further Xvfb.
        child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=HostUnderX11.PlaceAndTitleBarVariant"_qs});
        const bool finished = child.waitForFinished(60000);
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_TRUE(finished);
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        // Exit code 0 alone is not enough: a run in which the test was skipped or not matched by
        // the filter ends with 0 too.
        EXPECT_TRUE(output.contains(u"[  PASSED  ] 1 test"_qs)) << output.toStdString();
    }
    xvfb.terminate();
    xvfb.waitForFinished(5000);
}
