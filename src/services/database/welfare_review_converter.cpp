#include "services/database/welfare_review_converter.h"

#include "services/database/json_column_text.h"
#include "services/database/json_shape_error.h"

using Json = nlohmann::ordered_json;

QString WelfareReviewConverter::toSql(const WelfareReviewProfile& value)
{
    return writeJsonText(toJson(value));
}

WelfareReviewProfile WelfareReviewConverter::fromSql(const QString& text)
{
    if (text.isEmpty())
        return {};
    return fromJson(readJsonText(text));
}

Json WelfareReviewConverter::toJson(const WelfareReviewProfile& value)
{
    Json out = Json::object();
    for (const auto& [concern, flag] : value.flags()) {
        Json item = Json::object();
        item["status"] = enumName(flag.status).toStdString();
        item["notes"] = jsonStringOrNull(flag.notes);
        out[enumName(concern).toStdString()] = std::move(item);
    }
    out["generalNotes"] = jsonStringOrNull(value.generalNotes);
    return out;
}

WelfareReviewProfile WelfareReviewConverter::fromJson(const Json& value)
{
    requireJsonKind(value, Json::value_t::object, "a welfare review");
    WelfareReviewProfile out;
    for (WelfareConcern concern : enumMembers<WelfareConcern>()) {
        const std::string key = enumName(concern).toStdString();
        out = out.withConcern(concern, _flagFromJson(jsonMember(value, key.c_str())));
    }
    out.generalNotes = optionalJsonString(value, "generalNotes");
    return out;
}

WelfareFlag WelfareReviewConverter::_flagFromJson(const Json* value)
{
    if (!value)
        return {};
    requireJsonKind(*value, Json::value_t::object, "a welfare flag");
    return WelfareFlag{
        .status = enumFromNameOrDefault<WelfareFlagStatus>(jsonNameOrNone(*value, "status").value_or(QString())),
        .notes = optionalJsonString(*value, "notes"),
    };
}
