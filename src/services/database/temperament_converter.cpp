#include "services/database/temperament_converter.h"

#include "services/database/json_column_text.h"
#include "services/database/json_shape_error.h"

using Json = nlohmann::ordered_json;

QString TemperamentConverter::toSql(const TemperamentProfile& value)
{
    return writeJsonText(toJson(value));
}

TemperamentProfile TemperamentConverter::fromSql(const QString& text)
{
    if (text.isEmpty())
        return {};
    return fromJson(readJsonText(text));
}

Json TemperamentConverter::toJson(const TemperamentProfile& value)
{
    Json out = Json::object();
    for (const auto& [axis, observation] : value.axes()) {
        Json item = Json::object();
        item["rating"] = enumName(observation.rating).toStdString();
        item["notes"] = jsonStringOrNull(observation.notes);
        out[enumName(axis).toStdString()] = std::move(item);
    }
    out["generalNotes"] = jsonStringOrNull(value.generalNotes);
    return out;
}

TemperamentProfile TemperamentConverter::fromJson(const Json& value)
{
    requireJsonKind(value, Json::value_t::object, "a temperament profile");
    TemperamentProfile out;
    for (TemperamentAxis axis : enumMembers<TemperamentAxis>()) {
        const std::string key = enumName(axis).toStdString();
        out = out.withAxis(axis, _obsFromJson(jsonMember(value, key.c_str())));
    }
    out.generalNotes = optionalJsonString(value, "generalNotes");
    return out;
}

TemperamentObservation TemperamentConverter::_obsFromJson(const Json* value)
{
    if (!value)
        return {};
    requireJsonKind(*value, Json::value_t::object, "a temperament observation");
    return TemperamentObservation{
        .rating = enumFromNameOrDefault<TemperamentRating>(jsonNameOrNone(*value, "rating").value_or(QString())),
        .notes = optionalJsonString(*value, "notes"),
    };
}
