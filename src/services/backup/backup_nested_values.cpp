#include "services/backup/backup_nested_values.h"

#include "domain/models/json_text.h"
#include "services/backup/backup_field_reader.h"
#include "services/backup/json_object_builder.h"

using Json = nlohmann::ordered_json;

static Json dateTimeJson(const QDateTime& dateTime)
{
    return dateTime.isValid() ? Json(backupDateTimeText(dateTime)) : Json(nullptr);
}

Json weightEntryToJson(const WeightEntry& entry)
{
    JsonObjectBuilder out(3);
    out.add("date", dateTimeJson(entry.date));
    out.add("weightKg", entry.weightKg);
    out.add("notes", jsonText(entry.notes));
    return out.take();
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
    JsonObjectBuilder out(2);
    out.add("label", jsonText(attachment.label));
    out.add("filePath", jsonText(attachment.filePath));
    return out.take();
}

HealthAttachment healthAttachmentFromJson(const Json& object)
{
    const BackupFieldReader r(object, "attachment");
    return HealthAttachment{.label = r.text("label"), .filePath = r.text("filePath")};
}

static Json _observationToJson(const TemperamentObservation& observation)
{
    JsonObjectBuilder out(2);
    out.add("rating", memberNameUtf8(observation.rating));
    out.add("notes", jsonText(observation.notes));
    return out.take();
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
    JsonObjectBuilder out(17);
    for (TemperamentAxis axis : enumMembers<TemperamentAxis>())
        out.add(memberNameUtf8(axis), _observationToJson(profile.observation(axis)));
    out.add("generalNotes", jsonText(profile.generalNotes));
    return out.take();
}

TemperamentProfile temperamentProfileFromJson(const Json& object)
{
    const BackupFieldReader r(object, "temperament");
    TemperamentProfile profile;
    for (TemperamentAxis axis : enumMembers<TemperamentAxis>()) {
        const std::string& key = memberNameUtf8(axis);
        profile = profile.withAxis(axis, r.nested<TemperamentObservation>(key.c_str(), _observationFromJson));
    }
    profile.generalNotes = r.optionalText("generalNotes");
    return profile;
}

static Json _flagToJson(const WelfareFlag& flag)
{
    JsonObjectBuilder out(2);
    out.add("status", memberNameUtf8(flag.status));
    out.add("notes", jsonText(flag.notes));
    return out.take();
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
    JsonObjectBuilder out(16);
    for (WelfareConcern concern : enumMembers<WelfareConcern>())
        out.add(memberNameUtf8(concern), _flagToJson(profile.flag(concern)));
    out.add("generalNotes", jsonText(profile.generalNotes));
    return out.take();
}

WelfareReviewProfile welfareReviewProfileFromJson(const Json& object)
{
    const BackupFieldReader r(object, "welfare review");
    WelfareReviewProfile profile;
    for (WelfareConcern concern : enumMembers<WelfareConcern>()) {
        const std::string& key = memberNameUtf8(concern);
        profile = profile.withConcern(concern, r.nested<WelfareFlag>(key.c_str(), _flagFromJson));
    }
    profile.generalNotes = r.optionalText("generalNotes");
    return profile;
}
