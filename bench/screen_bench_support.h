#pragma once

#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "core/utils/pin_local_time_zone.h"
#include "l10n/app_localizations_en.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

#include <memory>

// Processes events until the condition holds or the time is up; returns the condition.
template <class Condition>
bool spinUntil(Condition condition, int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// Resident memory of this process in KiB, from /proc; -1 when it cannot be read.
inline double residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    return -1;
}

// The main of a benchmark of screens: the local time zone as the program pins it, the
// offscreen platform, the bundled fonts, the light theme and English texts, then every
// registered benchmark.
inline int runScreenBenchmarks(int argc, char** argv)
{
    pinLocalTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerAppFonts();
    applyAppTheme(AppTheme::light());
    AppLocalizations::setCurrent(std::make_shared<AppLocalizationsEn>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
