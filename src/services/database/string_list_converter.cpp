/*
 * Converts between a list of texts and the JSON array kept in a column. Writing sends the elements
 * one by one to a text writer; reading pulls them in the same order and checks the kind of each.
 * fromJson turns its value into text and reads that back, so both ways of reading apply the same
 * checks.
 */
#include "services/database/string_list_converter.h"

#include "services/database/json_column_text.h"
#include "services/database/json_shape_error.h"
#include "services/database/json_text_writer.h"

using Json = nlohmann::ordered_json;
using Kind = JsonPullReader::Kind;

QString StringListConverter::toSql(const QStringList& value)
{
    JsonTextWriter writer;
    writer.beginArray();
    for (const QString& s : value)
        writer.string(QStringView(s));
    writer.endArray();
    return writer.take();
}

QStringList StringListConverter::fromSql(const QString& text)
{
    if (text.isEmpty())
        return {};
    JsonPullReader reader(text);
    requireJsonKind(reader, Kind::array, "a text list");
    reader.beginArray();
    QStringList out;
    while (reader.nextElement()) {
        // Peeking tells the kind before the element is read, so ["a", 1] fails at the second
        // element instead of giving a shortened list.
        const Kind kind = reader.peek();
        if (kind != Kind::string)
            throw JsonShapeError(std::string("a text list element must be a string, but is ") + JsonPullReader::kindName(kind));
        out.append(reader.readString());
    }
    reader.finish();
    return out;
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
    return fromSql(writeJsonText(value));
}
