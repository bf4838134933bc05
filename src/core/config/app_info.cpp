#include "core/config/app_info.h"

#include "l10n/app_localizations.h"
#include "services/app_author.h"
#include "services/app_version.h"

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
    return appVersion();
}
