#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

// A JSON array of texts; the empty column text is the empty list. An element that is
// not a text fails the read. Failures throw JsonShapeError.
class StringListConverter {
public:
    static QString toSql(const QStringList& value);
    static QStringList fromSql(const QString& text);

    static nlohmann::ordered_json toJson(const QStringList& value);
    static QStringList fromJson(const nlohmann::ordered_json& value);
};
