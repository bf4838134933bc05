/*
 * Describes the "cats" table in one place: its name, the names of its two classes, and a binding
 * from each column to the CatRow field and CatsCompanion entry that carry it. The row and
 * companion classes call back into CatsTable for their conversions, so a field added to them takes
 * part only once it is bound here.
 */
#include "services/database/cats_table.h"

CatsTable::Schema CatsTable::buildSchema()
{
    Schema s;
    s.name = QStringLiteral("cats");
    // The class names are plain strings that the compiler doesn't check against the types, so
    // renaming a class means changing them by hand.
    s.rowClass = QStringLiteral("CatRow");
    s.companionClass = QStringLiteral("CatsCompanion");
    // The list follows the field order of CatRow and CatsCompanion. Defaults are SQL text, so a
    // string default carries its own single quotes: '[]' is an empty JSON list, while 0 stands
    // bare for false. Every non-optional field of CatRow either has a default here or is a
    // parameter of CatsCompanion::insert; a new non-optional column needs one of the two, or an
    // insert built that way would leave it without a value. A default must also be readable by the
    // column's codec: 'unknown' has to be a member name of BloodType.
    s.fields = {
        bindColumn("id", &CatRow::id, &CatsCompanion::id),
        bindColumn("registered_name", &CatRow::registeredName, &CatsCompanion::registeredName),
        bindColumn("call_name", &CatRow::callName, &CatsCompanion::callName),
        bindColumn("breed_id", &CatRow::breedId, &CatsCompanion::breedId, {.constraint = QStringLiteral("REFERENCES breeds (id)")}),
        bindColumn("variety", &CatRow::variety, &CatsCompanion::variety),
        bindColumn("sex", &CatRow::sex, &CatsCompanion::sex),
        bindColumn("date_of_birth", &CatRow::dateOfBirth, &CatsCompanion::dateOfBirth),
        bindColumn("color", &CatRow::color, &CatsCompanion::color),
        bindColumn("coat_type", &CatRow::coatType, &CatsCompanion::coatType),
        bindColumn("coat_length", &CatRow::coatLength, &CatsCompanion::coatLength),
        bindColumn("markings", &CatRow::markings, &CatsCompanion::markings),
        bindColumn("registration_organization", &CatRow::registrationOrganization, &CatsCompanion::registrationOrganization),
        bindColumn("registration_number", &CatRow::registrationNumber, &CatsCompanion::registrationNumber),
        bindColumn("microchip_number", &CatRow::microchipNumber, &CatsCompanion::microchipNumber),
        bindColumn("tattoo", &CatRow::tattoo, &CatsCompanion::tattoo),
        bindColumn("dna_profile_number", &CatRow::dnaProfileNumber, &CatsCompanion::dnaProfileNumber),
        bindColumn("breeder_name", &CatRow::breederName, &CatsCompanion::breederName),
        bindColumn("owner_name", &CatRow::ownerName, &CatsCompanion::ownerName),
        bindColumn("country", &CatRow::country, &CatsCompanion::country),
        bindColumn("location", &CatRow::location, &CatsCompanion::location),
        bindColumn("titles", &CatRow::titles, &CatsCompanion::titles),
        bindColumn("photo_path", &CatRow::photoPath, &CatsCompanion::photoPath),
        bindColumn("additional_photo_paths_json", &CatRow::additionalPhotoPathsJson, &CatsCompanion::additionalPhotoPathsJson, {.defaultValue = QStringLiteral("'[]'")}),
        bindColumn("height_cm", &CatRow::heightCm, &CatsCompanion::heightCm),
        bindColumn("body_condition_score", &CatRow::bodyConditionScore, &CatsCompanion::bodyConditionScore),
        bindColumn("blood_type", &CatRow::bloodType, &CatsCompanion::bloodType, {.defaultValue = QStringLiteral("'unknown'")}),
        bindColumn("weight_history_json", &CatRow::weightHistoryJson, &CatsCompanion::weightHistoryJson, {.defaultValue = QStringLiteral("'[]'")}),
        bindColumn("temperament_json", &CatRow::temperamentJson, &CatsCompanion::temperamentJson, {.defaultValue = QStringLiteral("'{}'")}),
        bindColumn("welfare_review_json", &CatRow::welfareReviewJson, &CatsCompanion::welfareReviewJson, {.defaultValue = QStringLiteral("'{}'")}),
        bindColumn("sire_id", &CatRow::sireId, &CatsCompanion::sireId),
        bindColumn("dam_id", &CatRow::damId, &CatsCompanion::damId),
        bindColumn("is_retired", &CatRow::isRetired, &CatsCompanion::isRetired, {.defaultValue = QStringLiteral("0")}),
        bindColumn("notes", &CatRow::notes, &CatsCompanion::notes),
        bindColumn("is_favorite", &CatRow::isFavorite, &CatsCompanion::isFavorite, {.defaultValue = QStringLiteral("0")}),
        bindColumn("created_at", &CatRow::createdAt, &CatsCompanion::createdAt),
        bindColumn("updated_at", &CatRow::updatedAt, &CatsCompanion::updatedAt),
    };
    return s;
}
