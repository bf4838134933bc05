/*
 * Describes the SQL table of breeds as data: each entry ties a column name to the member of
 * BreedRow and the member of BreedsCompanion that carry its value. BreedsTable inherits from
 * SqlTable with itself as a template argument, and buildSchema() is static, so the description
 * needs no table object. Lists and structured values sit in text columns whose names end in _json,
 * while each range is split into a min and a max column.
 */
#include "services/database/breeds_table.h"

BreedsTable::Schema BreedsTable::buildSchema()
{
    Schema s;
    s.name = QStringLiteral("breeds");
    // The two class names are plain strings, so renaming BreedRow or BreedsCompanion in C++ leaves
    // them unchanged and the compiler gives no warning.
    s.rowClass = QStringLiteral("BreedRow");
    s.companionClass = QStringLiteral("BreedsCompanion");
    // A default is SQL text, so it carries its own single quotes: '' is an empty string, '[]' an
    // empty JSON array and '{}' an empty JSON object. The JSON defaults keep the column parseable,
    // which an empty string would not. The columns id, name and kind and the six min and max
    // columns are given no default here.
    s.fields = {
        bindColumn("id", &BreedRow::id, &BreedsCompanion::id),
        bindColumn("name", &BreedRow::name, &BreedsCompanion::name),
        bindColumn("kind", &BreedRow::kind, &BreedsCompanion::kind),
        bindColumn("alternate_names_json", &BreedRow::alternateNamesJson, &BreedsCompanion::alternateNamesJson, {.defaultValue = QStringLiteral("'[]'")}),
        bindColumn("country_of_origin", &BreedRow::countryOfOrigin, &BreedsCompanion::countryOfOrigin, {.defaultValue = QStringLiteral("''")}),
        bindColumn("recognition_json", &BreedRow::recognitionJson, &BreedsCompanion::recognitionJson, {.defaultValue = QStringLiteral("'{}'")}),
        bindColumn("breed_group", &BreedRow::breedGroup, &BreedsCompanion::breedGroup, {.defaultValue = QStringLiteral("''")}),
        bindColumn("original_purpose", &BreedRow::originalPurpose, &BreedsCompanion::originalPurpose, {.defaultValue = QStringLiteral("''")}),
        bindColumn("current_purpose", &BreedRow::currentPurpose, &BreedsCompanion::currentPurpose, {.defaultValue = QStringLiteral("''")}),
        bindColumn("weight_min_kg", &BreedRow::weightMinKg, &BreedsCompanion::weightMinKg),
        bindColumn("weight_max_kg", &BreedRow::weightMaxKg, &BreedsCompanion::weightMaxKg),
        bindColumn("height_min_cm", &BreedRow::heightMinCm, &BreedsCompanion::heightMinCm),
        bindColumn("height_max_cm", &BreedRow::heightMaxCm, &BreedsCompanion::heightMaxCm),
        bindColumn("lifespan_min_years", &BreedRow::lifespanMinYears, &BreedsCompanion::lifespanMinYears),
        bindColumn("lifespan_max_years", &BreedRow::lifespanMaxYears, &BreedsCompanion::lifespanMaxYears),
        bindColumn("coat_description", &BreedRow::coatDescription, &BreedsCompanion::coatDescription, {.defaultValue = QStringLiteral("''")}),
        bindColumn("grooming_needs", &BreedRow::groomingNeeds, &BreedsCompanion::groomingNeeds, {.defaultValue = QStringLiteral("''")}),
        bindColumn("exercise_needs", &BreedRow::exerciseNeeds, &BreedsCompanion::exerciseNeeds, {.defaultValue = QStringLiteral("''")}),
        bindColumn("temperament_summary", &BreedRow::temperamentSummary, &BreedsCompanion::temperamentSummary, {.defaultValue = QStringLiteral("''")}),
        bindColumn("training_notes", &BreedRow::trainingNotes, &BreedsCompanion::trainingNotes, {.defaultValue = QStringLiteral("''")}),
        bindColumn("common_health_concerns_summary", &BreedRow::commonHealthConcernsSummary, &BreedsCompanion::commonHealthConcernsSummary, {.defaultValue = QStringLiteral("''")}),
        bindColumn("recommended_health_tests_json", &BreedRow::recommendedHealthTestsJson, &BreedsCompanion::recommendedHealthTestsJson, {.defaultValue = QStringLiteral("'[]'")}),
    };
    return s;
}
