#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

// Shared pieces of the JSON column converters. Every failure throws JsonShapeError.

// Compact JSON text: no blanks, keys in insertion order, non-ASCII text as it is.
QString writeJsonText(const nlohmann::ordered_json& value);
// Parses standard JSON; the empty text and text of blanks are not JSON.
nlohmann::ordered_json readJsonText(const QString& text);

void requireJsonKind(const nlohmann::ordered_json& value, nlohmann::ordered_json::value_t kind, const char* what);
// The value under key, or nullptr when the key is missing or null.
const nlohmann::ordered_json* jsonMember(const nlohmann::ordered_json& object, const char* key);
// A text under key that must be there.
QString requiredJsonString(const nlohmann::ordered_json& object, const char* key);
// A text under key, absent when missing or null.
std::optional<QString> optionalJsonString(const nlohmann::ordered_json& object, const char* key);
// A member name under key, or none when it is missing, null, not a text.
std::optional<QString> jsonNameOrNone(const nlohmann::ordered_json& object, const char* key);
nlohmann::ordered_json jsonStringOrNull(const std::optional<QString>& text);
