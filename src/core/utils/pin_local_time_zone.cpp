/*
 * Points TZ at the system's zone file if that exists and TZ is unset; an empty TZ counts as set.
 */
#include "core/utils/pin_local_time_zone.h"

#include <QFileInfo>
#include <QtGlobal>

#include <ctime>

void pinLocalTimeZone()
{
    const char* const systemZone = "/etc/localtime";
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QString::fromLatin1(systemZone)))
        return;
    qputenv("TZ", QByteArray(":") + systemZone);
    tzset();
}
