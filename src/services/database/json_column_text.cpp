#include "services/database/json_column_text.h"

#include "services/database/json_shape_error.h"

using Json = nlohmann::ordered_json;

QString writeJsonText(const Json& value)
{
    try {
        return QString::fromStdString(value.dump());
    } catch (const Json::exception& e) {
        throw JsonShapeError(std::string("cannot write JSON: ") + e.what());
    }
}

Json readJsonText(const QString& text)
{
    try {
        return Json::parse(text.toStdString());
    } catch (const Json::exception& e) {
        throw JsonShapeError(std::string("not JSON: ") + e.what());
    }
}

void requireJsonKind(const Json& value, Json::value_t kind, const char* what)
{
    if (value.type() != kind)
        throw JsonShapeError(std::string(what) + " must be " + Json(kind).type_name() + ", but is " + value.type_name());
}

const Json* jsonMember(const Json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

QString requiredJsonString(const Json& object, const char* key)
{
    const Json* value = jsonMember(object, key);
    if (!value)
        throw JsonShapeError(std::string("\"") + key + "\" is missing");
    if (!value->is_string())
        throw JsonShapeError(std::string("\"") + key + "\" must be a string, but is " + value->type_name());
    return QString::fromStdString(value->get<std::string>());
}

std::optional<QString> optionalJsonString(const Json& object, const char* key)
{
    const Json* value = jsonMember(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        throw JsonShapeError(std::string("\"") + key + "\" must be a string, but is " + value->type_name());
    return QString::fromStdString(value->get<std::string>());
}

std::optional<QString> jsonNameOrNone(const Json& object, const char* key)
{
    const Json* value = jsonMember(object, key);
    if (!value || !value->is_string())
        return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
}

Json jsonStringOrNull(const std::optional<QString>& text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}
