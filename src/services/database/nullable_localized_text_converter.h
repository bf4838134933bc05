#pragma once

#include "domain/models/localized_text.h"

#include <QString>

#include <optional>

// The descriptive texts of breeds: the empty text is none, anything else a LocalizedText
// object. Failures throw JsonShapeError.
class NullableLocalizedTextConverter {
public:
    static QString toSql(const std::optional<LocalizedText>& value);
    static std::optional<LocalizedText> fromSql(const QString& text);
};
