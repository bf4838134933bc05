#pragma once

#include "services/database/json_pull_reader.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// Helpers shared by the JSON column converters. Every failure throws JsonShapeError.

// Compact JSON text: no blanks, keys in insertion order, non-ASCII text as it is.
QString writeJsonText(const nlohmann::ordered_json& value);

nlohmann::ordered_json jsonStringOrNull(const std::optional<QString>& text);

// The next value must be of that kind ("what" names it in the error).
void requireJsonKind(JsonPullReader& reader, JsonPullReader::Kind kind, const char* what);
// A text or null (none); any other kind fails, naming the key.
std::optional<QString> readOptionalJsonString(JsonPullReader& reader, QStringView key);
// A text that must be there; null fails like a missing key.
QString readRequiredJsonString(JsonPullReader& reader, QStringView key);
// A text, or none for a value of any other kind (which is passed over).
std::optional<QString> readJsonNameOrNone(JsonPullReader& reader);
[[noreturn]] void failMissingJsonKey(const char* key);
