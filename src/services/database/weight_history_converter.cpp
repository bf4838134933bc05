#include "services/database/weight_history_converter.h"

#include "services/database/iso8601_date_time.h"
#include "services/database/json_column_text.h"
#include "services/database/json_shape_error.h"

#include <cmath>

using Json = nlohmann::ordered_json;

QString WeightHistoryConverter::toSql(const QList<WeightEntry>& value)
{
    return writeJsonText(toJson(value));
}

QList<WeightEntry> WeightHistoryConverter::fromSql(const QString& text)
{
    if (text.isEmpty())
        return {};
    return fromJson(readJsonText(text));
}

Json WeightHistoryConverter::toJson(const QList<WeightEntry>& value)
{
    Json out = Json::array();
    for (const WeightEntry& entry : value) {
        if (!std::isfinite(entry.weightKg))
            throw JsonShapeError("a weight must be a finite number");
        if (!entry.date.isValid())
            throw JsonShapeError("a weight entry needs a valid date");
        Json item = Json::object();
        item["date"] = formatIso8601(entry.date).toStdString();
        item["weightKg"] = entry.weightKg;
        item["notes"] = jsonStringOrNull(entry.notes);
        out.push_back(std::move(item));
    }
    return out;
}

QList<WeightEntry> WeightHistoryConverter::fromJson(const Json& value)
{
    requireJsonKind(value, Json::value_t::array, "a weight history");
    QList<WeightEntry> out;
    out.reserve(static_cast<qsizetype>(value.size()));
    for (const Json& item : value) {
        requireJsonKind(item, Json::value_t::object, "a weight entry");
        const QString dateText = requiredJsonString(item, "date");
        const std::optional<QDateTime> date = parseIso8601(dateText);
        if (!date)
            throw JsonShapeError("\"date\" is not an ISO-8601 date-time: " + dateText.toStdString());
        const Json* weight = jsonMember(item, "weightKg");
        if (!weight)
            throw JsonShapeError("\"weightKg\" is missing");
        if (!weight->is_number())
            throw JsonShapeError(std::string("\"weightKg\" must be a number, but is ") + weight->type_name());
        out.append(WeightEntry{.date = *date, .weightKg = weight->get<double>(), .notes = optionalJsonString(item, "notes")});
    }
    return out;
}
