#include "services/database/temperament_converter.h"

#include "services/database/json_column_text.h"
#include "services/database/json_text_writer.h"

#include <array>

using Json = nlohmann::ordered_json;
using Kind = JsonPullReader::Kind;

namespace {

// In TemperamentAxis order.
constexpr std::array<TemperamentObservation TemperamentProfile::*, 16> kAxes = {
    &TemperamentProfile::people,           &TemperamentProfile::children,       &TemperamentProfile::cats,
    &TemperamentProfile::otherAnimals,     &TemperamentProfile::strangers,      &TemperamentProfile::handling,
    &TemperamentProfile::grooming,         &TemperamentProfile::veterinaryHandling, &TemperamentProfile::noiseSensitivity,
    &TemperamentProfile::fear,             &TemperamentProfile::anxiety,        &TemperamentProfile::carrierAndTravel,
    &TemperamentProfile::aggression,       &TemperamentProfile::litterBoxHabits, &TemperamentProfile::playfulness,
    &TemperamentProfile::environmentalStability,
};

} // namespace

QString TemperamentConverter::toSql(const TemperamentProfile& value)
{
    JsonTextWriter writer;
    writer.beginObject();
    const QStringList& names = enumNames<TemperamentAxis>();
    for (size_t axis = 0; axis < kAxes.size(); ++axis) {
        const TemperamentObservation& observation = value.*kAxes[axis];
        writer.key(QStringView(names.at(qsizetype(axis)))).beginObject();
        writer.key(QLatin1StringView("rating")).string(QStringView(enumName(observation.rating)));
        writer.key(QLatin1StringView("notes")).stringOrNull(observation.notes);
        writer.endObject();
    }
    writer.key(QLatin1StringView("generalNotes")).stringOrNull(value.generalNotes);
    writer.endObject();
    return writer.take();
}

TemperamentProfile TemperamentConverter::fromSql(const QString& text)
{
    if (text.isEmpty())
        return {};
    JsonPullReader reader(text);
    requireJsonKind(reader, Kind::object, "a temperament profile");
    reader.beginObject();
    TemperamentProfile out;
    QStringView key;
    QString scratch;
    while (reader.nextKey(key, scratch)) {
        if (key == u"generalNotes") {
            out.generalNotes = readOptionalJsonString(reader, key);
            continue;
        }
        const int axis = enumNames<TemperamentAxis>().indexOf(key);
        if (axis < 0) {
            reader.skipValue();
            continue;
        }
        out.*kAxes[size_t(axis)] = _obsFromJson(reader);
    }
    reader.finish();
    return out;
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
    return fromSql(writeJsonText(value));
}

TemperamentObservation TemperamentConverter::_obsFromJson(JsonPullReader& reader)
{
    if (reader.peek() == Kind::null) {
        reader.readNull();
        return {};
    }
    requireJsonKind(reader, Kind::object, "a temperament observation");
    reader.beginObject();
    TemperamentObservation out;
    QStringView key;
    QString scratch;
    while (reader.nextKey(key, scratch)) {
        if (key == u"rating")
            out.rating = enumFromNameOrDefault<TemperamentRating>(readJsonNameOrNone(reader).value_or(QString()));
        else if (key == u"notes")
            out.notes = readOptionalJsonString(reader, key);
        else
            reader.skipValue();
    }
    return out;
}
