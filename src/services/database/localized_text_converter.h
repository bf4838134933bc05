#pragma once

#include "domain/models/localized_text.h"
#include "services/database/json_pull_reader.h"
#include "services/database/json_text_writer.h"

#include <QString>

#include <nlohmann/json.hpp>

// breeds.name: the JSON object of a LocalizedText, "en" first. Failures throw JsonShapeError.
class LocalizedTextConverter {
public:
    static QString toSql(const LocalizedText& value);
    static LocalizedText fromSql(const QString& text);

    static nlohmann::ordered_json toJson(const LocalizedText& value);
    // Must be an object; "en" missing or null is the empty text, the others stay absent.
    static LocalizedText fromJson(const nlohmann::ordered_json& value);
    // The same from the next value of a reader.
    static LocalizedText read(JsonPullReader& reader);
    static void write(JsonTextWriter& writer, const LocalizedText& value);
};
