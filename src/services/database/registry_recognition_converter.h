#pragma once

#include "domain/models/registry_recognition.h"
#include "services/database/json_pull_reader.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// {"tica", "cfa", "fife", "gccf", "wcf"}, each a RecognitionStatus name or null. Reading
// is forgiving per registry: missing or null is none, anything else unknown.
class RegistryRecognitionConverter {
public:
    static QString toSql(const RegistryRecognition& value);
    static RegistryRecognition fromSql(const QString& text);

    static nlohmann::ordered_json toJson(const RegistryRecognition& value);
    static RegistryRecognition fromJson(const nlohmann::ordered_json& value);

private:
    // One registry's value.
    static std::optional<RecognitionStatus> _status(JsonPullReader& reader);
};
