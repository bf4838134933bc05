/*
 * Whitespace alone gives nullopt, while " Tom " gives "Tom".
 */
#include "presentation/parts/empty_to_null.h"

std::optional<QString> emptyToNull(const QString& text)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}
