#pragma once

#include <QString>

// The program's identity as the build sets it: product version with its build number
// ("1.0.0+1"), company name and product name.
inline QString appProductVersion()
{
    return QStringLiteral(KESTOVA_VERSION);
}

inline QString appCompanyName()
{
    return QStringLiteral(KESTOVA_COMPANY_NAME);
}

inline QString appProductName()
{
    return QStringLiteral(KESTOVA_PRODUCT_NAME);
}

// The part of a product version before the first "+" (what backups record), and the part
// after it (the build number, empty when there is none).
inline QString versionWithoutBuild(const QString& productVersion)
{
    const qsizetype plus = productVersion.indexOf(u'+');
    return plus < 0 ? productVersion : productVersion.left(plus);
}

inline QString buildNumberOf(const QString& productVersion)
{
    const qsizetype plus = productVersion.indexOf(u'+');
    return plus < 0 ? QString() : productVersion.mid(plus + 1);
}
