/*
 * Converts a list of health attachments to and from JSON, both as column text and as a JSON tree.
 * Both writers emit the same two keys in the same order. Reading has one path: a tree is first
 * turned into text and then parsed like a stored column, so the checks in fromSql hold for both
 * forms.
 */
#include "services/database/attachments_converter.h"

#include "services/database/json_column_text.h"
#include "services/database/json_text_writer.h"

using Json = nlohmann::ordered_json;
using Kind = JsonPullReader::Kind;

QString AttachmentsConverter::toSql(const QList<HealthAttachment>& value)
{
    JsonTextWriter writer;
    writer.beginArray();
    for (const HealthAttachment& attachment : value) {
        writer.beginObject();
        writer.key(QLatin1StringView("label")).string(QStringView(attachment.label));
        writer.key(QLatin1StringView("filePath")).string(QStringView(attachment.filePath));
        writer.endObject();
    }
    writer.endArray();
    return writer.take();
}

QList<HealthAttachment> AttachmentsConverter::fromSql(const QString& text)
{
    // Empty text reads as an empty list without reaching the parser; toSql itself writes an empty
    // list as an array with no elements.
    if (text.isEmpty())
        return {};
    JsonPullReader reader(text);
    requireJsonKind(reader, Kind::array, "a list of attachments");
    reader.beginArray();
    QList<HealthAttachment> out;
    QStringView key;
    QString scratch;
    while (reader.nextElement()) {
        requireJsonKind(reader, Kind::object, "an attachment");
        reader.beginObject();
        // Declared inside the loop so that a key missing from one element can't be filled by the
        // value of the element before it.
        std::optional<QString> label;
        std::optional<QString> filePath;
        while (reader.nextKey(key, scratch)) {
            if (key == u"label")
                label = readOptionalJsonString(reader, key);
            else if (key == u"filePath")
                filePath = readOptionalJsonString(reader, key);
            else
                reader.skipValue();
        }
        // Checked only after the whole object is read, so the keys may come in either order.
        // {"label": "X-ray"} passes here and fails on filePath below.
        if (!label)
            failMissingJsonKey("label");
        if (!filePath)
            failMissingJsonKey("filePath");
        out.append(HealthAttachment{.label = std::move(*label), .filePath = std::move(*filePath)});
    }
    reader.finish();
    return out;
}

Json AttachmentsConverter::toJson(const QList<HealthAttachment>& value)
{
    Json out = Json::array();
    for (const HealthAttachment& attachment : value) {
        Json item = Json::object();
        // toStdString gives UTF-8, the encoding the JSON library expects in its strings.
        item["label"] = attachment.label.toStdString();
        item["filePath"] = attachment.filePath.toStdString();
        out.push_back(std::move(item));
    }
    return out;
}

QList<HealthAttachment> AttachmentsConverter::fromJson(const Json& value)
{
    return fromSql(writeJsonText(value));
}
