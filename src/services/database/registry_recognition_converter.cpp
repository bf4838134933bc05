#include "services/database/registry_recognition_converter.h"

#include "services/database/json_column_text.h"

using Json = nlohmann::ordered_json;

namespace {

Json statusJson(const std::optional<RecognitionStatus>& status)
{
    return status ? Json(enumName(*status).toStdString()) : Json(nullptr);
}

} // namespace

QString RegistryRecognitionConverter::toSql(const RegistryRecognition& value)
{
    return writeJsonText(toJson(value));
}

RegistryRecognition RegistryRecognitionConverter::fromSql(const QString& text)
{
    if (text.isEmpty())
        return {};
    return fromJson(readJsonText(text));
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
    requireJsonKind(value, Json::value_t::object, "a registry recognition");
    RegistryRecognition out;
    out.tica = _status(value, "tica");
    out.cfa = _status(value, "cfa");
    out.fife = _status(value, "fife");
    out.gccf = _status(value, "gccf");
    out.wcf = _status(value, "wcf");
    return out;
}

std::optional<RecognitionStatus> RegistryRecognitionConverter::_status(const Json& object, const char* key)
{
    const Json* value = jsonMember(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        return RecognitionStatus::unknown;
    return enumFromNameOr(QString::fromStdString(value->get<std::string>()), RecognitionStatus::unknown);
}
