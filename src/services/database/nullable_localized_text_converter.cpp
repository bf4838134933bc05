/*
 * Adds the "no text" case around LocalizedTextConverter: fromSql tests for empty text before
 * parsing, because empty text holds no JSON object to read.
 */
#include "services/database/nullable_localized_text_converter.h"

#include "services/database/localized_text_converter.h"

QString NullableLocalizedTextConverter::toSql(const std::optional<LocalizedText>& value)
{
    return value ? LocalizedTextConverter::toSql(*value) : QString(QLatin1String(""));
}

std::optional<LocalizedText> NullableLocalizedTextConverter::fromSql(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    return LocalizedTextConverter::fromSql(text);
}
