#pragma once

#include "domain/models/weight_entry.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

// [{"date": ISO-8601 text, "weightKg": number, "notes": text or null}, ...]. Writing
// fails on a weight that is not finite or a date that is not valid; reading fails on a
// missing date or weight. Failures throw JsonShapeError.
class WeightHistoryConverter {
public:
    static QString toSql(const QList<WeightEntry>& value);
    static QList<WeightEntry> fromSql(const QString& text);

    static nlohmann::ordered_json toJson(const QList<WeightEntry>& value);
    static QList<WeightEntry> fromJson(const nlohmann::ordered_json& value);
};
