#include "services/database/attachments_converter.h"

#include "services/database/json_column_text.h"

using Json = nlohmann::ordered_json;

QString AttachmentsConverter::toSql(const QList<HealthAttachment>& value)
{
    return writeJsonText(toJson(value));
}

QList<HealthAttachment> AttachmentsConverter::fromSql(const QString& text)
{
    if (text.isEmpty())
        return {};
    return fromJson(readJsonText(text));
}

Json AttachmentsConverter::toJson(const QList<HealthAttachment>& value)
{
    Json out = Json::array();
    for (const HealthAttachment& attachment : value) {
        Json item = Json::object();
        item["label"] = attachment.label.toStdString();
        item["filePath"] = attachment.filePath.toStdString();
        out.push_back(std::move(item));
    }
    return out;
}

QList<HealthAttachment> AttachmentsConverter::fromJson(const Json& value)
{
    requireJsonKind(value, Json::value_t::array, "a list of attachments");
    QList<HealthAttachment> out;
    for (const Json& item : value) {
        requireJsonKind(item, Json::value_t::object, "an attachment");
        out.append(HealthAttachment{.label = requiredJsonString(item, "label"),
                                    .filePath = requiredJsonString(item, "filePath")});
    }
    return out;
}
