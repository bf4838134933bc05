/*
 * Converts the values that sit inside larger backup records to JSON objects and back. Each public
 * writer exists twice: one overload returns a new object through builtJson, the other fills an
 * object the caller already has, and the field list lives only in the second. Readers wrap the
 * object in a BackupFieldReader together with a label for the kind of value. The two profiles take
 * their keys from enum member names, so writer and reader walk the same enum and stay in step.
 */
#include "services/backup/backup_nested_values.h"

#include "domain/models/json_text.h"
#include "services/backup/backup_field_reader.h"
#include "services/backup/json_object_builder.h"

using Json = nlohmann::ordered_json;

Json weightEntryToJson(const WeightEntry& entry)
{
    // Both overloads share one name, so builtJson's parameter type selects the filling one.
    return builtJson(weightEntryToJson, entry);
}

void weightEntryToJson(const WeightEntry& entry, Json& into)
{
    // The second argument equals the number of members added below and changes with them.
    JsonObjectBuilder out(into, 3);
    out.dateTime("date", entry.date);
    out.add("weightKg", entry.weightKg);
    out.text("notes", entry.notes);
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
    return builtJson(healthAttachmentToJson, attachment);
}

void healthAttachmentToJson(const HealthAttachment& attachment, Json& into)
{
    JsonObjectBuilder out(into, 2);
    out.text("label", attachment.label);
    out.text("filePath", attachment.filePath);
}

HealthAttachment healthAttachmentFromJson(const Json& object)
{
    const BackupFieldReader r(object, "attachment");
    // C++ wants designators in declaration order, and braces evaluate left to right, so label is
    // read before filePath.
    return HealthAttachment{.label = r.text("label"), .filePath = r.text("filePath")};
}

static void _observationToJson(const TemperamentObservation& observation, Json& into)
{
    JsonObjectBuilder out(into, 2);
    out.name("rating", observation.rating);
    out.text("notes", observation.notes);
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
    return builtJson(temperamentProfileToJson, profile);
}

void temperamentProfileToJson(const TemperamentProfile& profile, Json& into)
{
    // 17 is the 16 axes plus generalNotes. The loop picks up a new axis by itself, but this count
    // has to be raised by hand.
    JsonObjectBuilder out(into, 17);
    // The reference from member() is filled in the same statement, before the next member is
    // added: ordered_json stores members in a vector, which may move them as it grows.
    for (TemperamentAxis axis : enumMembers<TemperamentAxis>())
        _observationToJson(profile.observation(axis), out.member(memberNameUtf8(axis)));
    out.text("generalNotes", profile.generalNotes);
}

TemperamentProfile temperamentProfileFromJson(const Json& object)
{
    const BackupFieldReader r(object, "temperament");
    TemperamentProfile profile;
    for (TemperamentAxis axis : enumMembers<TemperamentAxis>()) {
        const std::string& key = memberNameUtf8(axis);
        // The result is assigned back, so each pass builds on the axes already read.
        profile = profile.withAxis(axis, r.nested<TemperamentObservation>(key.c_str(), _observationFromJson));
    }
    profile.generalNotes = r.optionalText("generalNotes");
    return profile;
}

static void _flagToJson(const WelfareFlag& flag, Json& into)
{
    JsonObjectBuilder out(into, 2);
    out.name("status", flag.status);
    out.text("notes", flag.notes);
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
    return builtJson(welfareReviewProfileToJson, profile);
}

void welfareReviewProfileToJson(const WelfareReviewProfile& profile, Json& into)
{
    JsonObjectBuilder out(into, 16);
    for (WelfareConcern concern : enumMembers<WelfareConcern>())
        _flagToJson(profile.flag(concern), out.member(memberNameUtf8(concern)));
    out.text("generalNotes", profile.generalNotes);
}

WelfareReviewProfile welfareReviewProfileFromJson(const Json& object)
{
    const BackupFieldReader r(object, "welfare review");
    WelfareReviewProfile profile;
    for (WelfareConcern concern : enumMembers<WelfareConcern>()) {
        // The key is the enum member's name. After a rename, older files no longer match it and
        // the concern reads as notAssessed.
        const std::string& key = memberNameUtf8(concern);
        profile = profile.withConcern(concern, r.nested<WelfareFlag>(key.c_str(), _flagFromJson));
    }
    profile.generalNotes = r.optionalText("generalNotes");
    return profile;
}
