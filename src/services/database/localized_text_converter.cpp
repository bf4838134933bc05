#include "services/database/localized_text_converter.h"

#include "services/database/json_column_text.h"
#include "services/database/json_shape_error.h"

using Json = nlohmann::ordered_json;

QString LocalizedTextConverter::toSql(const LocalizedText& value)
{
    return writeJsonText(toJson(value));
}

LocalizedText LocalizedTextConverter::fromSql(const QString& text)
{
    return fromJson(readJsonText(text));
}

Json LocalizedTextConverter::toJson(const LocalizedText& value)
{
    return value.toJson();
}

LocalizedText LocalizedTextConverter::fromJson(const Json& value)
{
    requireJsonKind(value, Json::value_t::object, "a localized text");
    LocalizedText out;
    out.en = optionalJsonString(value, "en").value_or(QString());
    out.fr = optionalJsonString(value, "fr");
    out.es = optionalJsonString(value, "es");
    out.de = optionalJsonString(value, "de");
    out.it = optionalJsonString(value, "it");
    return out;
}
