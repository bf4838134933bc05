#include "services/database/string_list_converter.h"

#include "services/database/json_column_text.h"
#include "services/database/json_shape_error.h"

using Json = nlohmann::ordered_json;

QString StringListConverter::toSql(const QStringList& value)
{
    return writeJsonText(toJson(value));
}

QStringList StringListConverter::fromSql(const QString& text)
{
    if (text.isEmpty())
        return {};
    return fromJson(readJsonText(text));
}

Json StringListConverter::toJson(const QStringList& value)
{
    Json out = Json::array();
    for (const QString& s : value)
        out.push_back(s.toStdString());
    return out;
}

QStringList StringListConverter::fromJson(const Json& value)
{
    requireJsonKind(value, Json::value_t::array, "a text list");
    QStringList out;
    out.reserve(static_cast<qsizetype>(value.size()));
    for (const Json& element : value) {
        if (!element.is_string())
            throw JsonShapeError(std::string("a text list element must be a string, but is ") + element.type_name());
        out.append(QString::fromStdString(element.get<std::string>()));
    }
    return out;
}
