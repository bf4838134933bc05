/*
 * Finds the platform's standard folders and builds the program's support folder below one of them.
 * applicationSupportFolder picks the base, lets applicationSupportFolderIn join the two names to
 * it, and then asks for the folder to be created.
 */
#include "services/platform/app_folders.h"

#include "services/platform/app_identity.h"

#include <QDir>
#include <QStandardPaths>

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString applicationSupportFolder()
{
#ifdef Q_OS_WIN
    const QString base = qEnvironmentVariable("APPDATA");
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    if (base.isEmpty())
        return {};
    const QString folder = applicationSupportFolderIn(base, appCompanyName(), appProductName());
    QDir().mkpath(folder);
    return folder;
}

QString temporaryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

QString safeFolderName(const QString& name)
{
    static const QString refused = QStringLiteral("<>:\"/\\|?*");
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name)
        safe.append(c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c) ? QChar(u'_') : c);
    safe = safe.trimmed();
    while (safe.endsWith(u'.'))
        safe.chop(1);
    // Dropping the dots can leave a space at the end: "Cat .." becomes "Cat " and then "Cat".
    safe = safe.trimmed();
    if (safe.isEmpty())
        return QStringLiteral("_");
    return safe;
}

QString applicationSupportFolderIn(const QString& base, const QString& company, const QString& product)
{
    // Each name is cleaned on its own, so a slash within it adds no folder level: "A/B" and "C"
    // give A_B/C below base.
    return QDir::cleanPath(QDir(base).filePath(safeFolderName(company) + u'/' + safeFolderName(product)));
}
