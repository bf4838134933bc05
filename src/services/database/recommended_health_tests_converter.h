#pragma once

#include "domain/models/recommended_health_test.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

// [{"name": {LocalizedText}, "category": name, "source": text}, ...]. An unknown or
// missing category reads as additionalOptional; a missing name or source fails.
class RecommendedHealthTestsConverter {
public:
    static QString toSql(const QList<RecommendedHealthTest>& value);
    static QList<RecommendedHealthTest> fromSql(const QString& text);

    static nlohmann::ordered_json toJson(const QList<RecommendedHealthTest>& value);
    static QList<RecommendedHealthTest> fromJson(const nlohmann::ordered_json& value);
};
