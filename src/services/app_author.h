#pragma once

#include <QString>

// The configured author name of the credit line and the legal texts (a build setting).
inline QString appAuthorName()
{
    return QStringLiteral(KESTOVA_AUTHOR_NAME);
}
