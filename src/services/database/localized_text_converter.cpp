/*
 * Turns a LocalizedText into JSON text and back. Reading and writing each have a form that works
 * on a caller's reader or writer, so the object can also be nested in a larger document; toSql and
 * fromSql wrap these for a whole column.
 */
#include "services/database/localized_text_converter.h"

#include "services/database/json_column_text.h"

using Json = nlohmann::ordered_json;

QString LocalizedTextConverter::toSql(const LocalizedText& value)
{
    JsonTextWriter writer;
    write(writer, value);
    return writer.take();
}

void LocalizedTextConverter::write(JsonTextWriter& writer, const LocalizedText& value)
{
    // "en" is written even when empty, while another language gets a key only when present: en
    // "Coat" and fr "Robe" give {"en":"Coat","fr":"Robe"}.
    writer.beginObject().key(QLatin1StringView("en")).string(QStringView(value.en));
    if (value.fr)
        writer.key(QLatin1StringView("fr")).string(QStringView(*value.fr));
    if (value.es)
        writer.key(QLatin1StringView("es")).string(QStringView(*value.es));
    if (value.de)
        writer.key(QLatin1StringView("de")).string(QStringView(*value.de));
    if (value.it)
        writer.key(QLatin1StringView("it")).string(QStringView(*value.it));
    writer.endObject();
}

LocalizedText LocalizedTextConverter::fromSql(const QString& text)
{
    JsonPullReader reader(text);
    LocalizedText value = read(reader);
    // Only the whole-column form finishes the reader; read() must not, since its caller may have
    // more of the document to read.
    reader.finish();
    return value;
}

Json LocalizedTextConverter::toJson(const LocalizedText& value)
{
    return value.toJson();
}

LocalizedText LocalizedTextConverter::fromJson(const Json& value)
{
    // Goes through text so that both inputs obey the same rules in read().
    return fromSql(writeJsonText(value));
}

LocalizedText LocalizedTextConverter::read(JsonPullReader& reader)
{
    requireJsonKind(reader, JsonPullReader::Kind::object, "a localized text");
    reader.beginObject();
    LocalizedText out;
    QStringView key;
    QString scratch;
    // Keys may come in any order. Unknown ones are skipped, which also moves the reader on to the
    // next key, and a repeated key replaces the earlier value.
    while (reader.nextKey(key, scratch)) {
        if (key == u"en")
            out.en = readOptionalJsonString(reader, key).value_or(QString());
        else if (key == u"fr")
            out.fr = readOptionalJsonString(reader, key);
        else if (key == u"es")
            out.es = readOptionalJsonString(reader, key);
        else if (key == u"de")
            out.de = readOptionalJsonString(reader, key);
        else if (key == u"it")
            out.it = readOptionalJsonString(reader, key);
        else
            reader.skipValue();
    }
    return out;
}
