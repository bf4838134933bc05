#include "services/backup/backup_nested_values.h"

#include "domain/models/json_text.h"
#include "services/backup/backup_field_reader.h"

using Json = nlohmann::ordered_json;

static Json dateTimeJson(const QDateTime& dateTime)
{
    return dateTime.isValid() ? Json(backupDateTimeText(dateTime)) : Json(nullptr);
}

Json weightEntryToJson(const WeightEntry& entry)
{
    Json out = Json::object();
    out["date"] = dateTimeJson(entry.date);
    out["weightKg"] = entry.weightKg;
    out["notes"] = jsonText(entry.notes);
    return out;
}

WeightEntry weightEntryFromJson(const Json& object)
{
    const BackupFieldReader r(object, "weight entry");
    WeightEntry e;
    e.date = r.dateTime("date");
    e.weightKg = r.number("weightKg");
    e.notes = r.optionalText("notes");
    return e;
}

Json healthAttachmentToJson(const HealthAttachment& attachment)
{
    Json out = Json::object();
    out["label"] = jsonText(attachment.label);
    out["filePath"] = jsonText(attachment.filePath);
    return out;
}

HealthAttachment healthAttachmentFromJson(const Json& object)
{
    const BackupFieldReader r(object, "attachment");
    return HealthAttachment{.label = r.text("label"), .filePath = r.text("filePath")};
}

static Json _observationToJson(const TemperamentObservation& observation)
{
    Json out = Json::object();
    out["rating"] = enumName(observation.rating).toStdString();
    out["notes"] = jsonText(observation.notes);
    return out;
}

static TemperamentObservation _observationFromJson(const Json& value)
{
    const BackupFieldReader r(value, "axis");
    return TemperamentObservation{
        .rating = r.memberOr("rating", TemperamentRating::notObserved),
        .notes = r.optionalText("notes"),
    };
}

Json temperamentProfileToJson(const TemperamentProfile& profile)
{
    Json out = Json::object();
    for (const auto& [axis, observation] : profile.axes())
        out[enumName(axis).toStdString()] = _observationToJson(observation);
    out["generalNotes"] = jsonText(profile.generalNotes);
    return out;
}

TemperamentProfile temperamentProfileFromJson(const Json& object)
{
    const BackupFieldReader r(object, "temperament");
    TemperamentProfile profile;
    for (TemperamentAxis axis : enumMembers<TemperamentAxis>()) {
        const std::string key = enumName(axis).toStdString();
        profile = profile.withAxis(axis, r.nested<TemperamentObservation>(key.c_str(), _observationFromJson));
    }
    profile.generalNotes = r.optionalText("generalNotes");
    return profile;
}

static Json _flagToJson(const WelfareFlag& flag)
{
    Json out = Json::object();
    out["status"] = enumName(flag.status).toStdString();
    out["notes"] = jsonText(flag.notes);
    return out;
}

static WelfareFlag _flagFromJson(const Json& value)
{
    const BackupFieldReader r(value, "concern");
    return WelfareFlag{
        .status = r.memberOr("status", WelfareFlagStatus::notAssessed),
        .notes = r.optionalText("notes"),
    };
}

Json welfareReviewProfileToJson(const WelfareReviewProfile& profile)
{
    Json out = Json::object();
    for (const auto& [concern, flag] : profile.flags())
        out[enumName(concern).toStdString()] = _flagToJson(flag);
    out["generalNotes"] = jsonText(profile.generalNotes);
    return out;
}

WelfareReviewProfile welfareReviewProfileFromJson(const Json& object)
{
    const BackupFieldReader r(object, "welfare review");
    WelfareReviewProfile profile;
    for (WelfareConcern concern : enumMembers<WelfareConcern>()) {
        const std::string key = enumName(concern).toStdString();
        profile = profile.withConcern(concern, r.nested<WelfareFlag>(key.c_str(), _flagFromJson));
    }
    profile.generalNotes = r.optionalText("generalNotes");
    return profile;
}
