/*
 * Converts the recognition status of five registries to and from a JSON object. Both writers put
 * out every registry, using null where there is no status. Both ways of reading go through
 * fromSql, where _status keeps "no status" apart from a status that is not recognised.
 */
#include "services/database/registry_recognition_converter.h"

#include "services/database/json_column_text.h"
#include "services/database/json_text_writer.h"

using Json = nlohmann::ordered_json;
using Kind = JsonPullReader::Kind;

namespace {

// Null keeps the key in the object, so the result has the same five keys whatever is set.
Json statusJson(const std::optional<RecognitionStatus>& status)
{
    return status ? Json(enumName(*status).toStdString()) : Json(nullptr);
}

} // namespace

QString RegistryRecognitionConverter::toSql(const RegistryRecognition& value)
{
    JsonTextWriter writer;
    writer.beginObject();
    // Pairs each key with a pointer to its field, so one loop writes all five without copying
    // them. The order is that of toJson; a new registry must be added here, there and in fromSql.
    const std::pair<const char*, const std::optional<RecognitionStatus>*> registries[] = {
        {"tica", &value.tica}, {"cfa", &value.cfa}, {"fife", &value.fife}, {"gccf", &value.gccf}, {"wcf", &value.wcf}};
    for (const auto& [name, status] : registries) {
        writer.key(QLatin1StringView(name));
        if (*status)
            writer.string(QStringView(enumName(**status)));
        else
            writer.null();
    }
    writer.endObject();
    return writer.take();
}

RegistryRecognition RegistryRecognitionConverter::fromSql(const QString& text)
{
    // Empty text is not parsed and gives a default recognition.
    if (text.isEmpty())
        return {};
    JsonPullReader reader(text);
    requireJsonKind(reader, Kind::object, "a registry recognition");
    reader.beginObject();
    RegistryRecognition out;
    QStringView key;
    QString scratch;
    // A key that does not occur leaves its field as it was in the default value, and unknown keys
    // are skipped, so objects with fewer or more registries can be read.
    while (reader.nextKey(key, scratch)) {
        if (key == u"tica")
            out.tica = _status(reader);
        else if (key == u"cfa")
            out.cfa = _status(reader);
        else if (key == u"fife")
            out.fife = _status(reader);
        else if (key == u"gccf")
            out.gccf = _status(reader);
        else if (key == u"wcf")
            out.wcf = _status(reader);
        else
            reader.skipValue();
    }
    reader.finish();
    return out;
}

Json RegistryRecognitionConverter::toJson(const RegistryRecognition& value)
{
    Json out = Json::object();
    out["tica"] = statusJson(value.tica);
    out["cfa"] = statusJson(value.cfa);
    out["fife"] = statusJson(value.fife);
    out["gccf"] = statusJson(value.gccf);
    out["wcf"] = statusJson(value.wcf);
    return out;
}

RegistryRecognition RegistryRecognitionConverter::fromJson(const Json& value)
{
    return fromSql(writeJsonText(value));
}

// Reads one value and moves the reader past it. For example, "cfa": null gives no status, while
// "cfa" with a name that matches no status gives unknown.
std::optional<RecognitionStatus> RegistryRecognitionConverter::_status(JsonPullReader& reader)
{
    // Null is handled first, since below this point a value without a name becomes unknown and no
    // longer counts as absent.
    if (reader.peek() == Kind::null) {
        reader.readNull();
        return std::nullopt;
    }
    const std::optional<QString> name = readJsonNameOrNone(reader);
    return name ? enumFromNameOr(*name, RecognitionStatus::unknown) : RecognitionStatus::unknown;
}
