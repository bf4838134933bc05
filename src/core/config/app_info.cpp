/*
 * Builds the credit line from the current catalog, author name and year, and reports the program's
 * version.
 */
#include "core/config/app_info.h"

#include "l10n/app_localizations.h"
#include "services/app_author.h"

#include <QCoreApplication>
#include <QDate>

int AppInfo::currentYear()
{
    return QDate::currentDate().year();
}

QString AppInfo::copyrightLine()
{
    return AppLocalizations::current()->copyrightLine(appAuthorName(), currentYear());
}

QString AppInfo::version()
{
    const QString reported = QCoreApplication::applicationVersion();
    // The version built into the program serves when Qt reports none.
    return reported.isEmpty() ? QStringLiteral(KESTOVA_VERSION) : reported;
}
