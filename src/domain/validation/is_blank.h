#pragma once

#include <QString>

// Empty once leading and trailing white space (any Unicode white space) is removed.
inline bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}
