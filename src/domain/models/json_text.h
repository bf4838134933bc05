#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Helpers shared by the JSON forms of the domain values.

inline nlohmann::ordered_json jsonText(const QString& text)
{
    return text.toStdString();
}

inline nlohmann::ordered_json jsonText(const std::optional<QString>& text)
{
    return text ? nlohmann::ordered_json(text->toStdString()) : nlohmann::ordered_json(nullptr);
}

// The text under key, absent when the key is missing or null; any other kind of value
// throws nlohmann::json::type_error.
inline std::optional<QString> optionalJsonText(const nlohmann::ordered_json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

// Throws nlohmann::json::type_error unless the value is an object.
inline void requireJsonObject(const nlohmann::ordered_json& value)
{
    if (!value.is_object())
        throw nlohmann::ordered_json::type_error::create(
            302, std::string("type must be object, but is ") + value.type_name(), &value);
}
