/*
 * Returns Qt's application version, or KESTOVA_VERSION while that one is empty.
 */
#include "services/app_version.h"

#include <QCoreApplication>

QString appVersion()
{
    const QString reported = QCoreApplication::applicationVersion();
    return reported.isEmpty() ? QStringLiteral(KESTOVA_VERSION) : reported;
}
