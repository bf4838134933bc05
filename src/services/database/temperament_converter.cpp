/*
 * Converts a temperament profile to and from its column text and JSON by handing the work to one
 * shared, constant ReviewProfileColumn set up for the temperament types.
 */
#include "services/database/temperament_converter.h"

#include "services/database/review_profile_column.h"

namespace {

// 16 is the number of axes, so a new axis changes it together with the member table. "rating" is
// the stored key, and renaming it would part the code from rows already written.
const ReviewProfileColumn<TemperamentProfile, TemperamentObservation, TemperamentAxis, TemperamentRating, 16> kColumn{
    kTemperamentObservationMembers, &TemperamentObservation::rating, QLatin1StringView("rating"), "a temperament profile", "a temperament observation"};

} // namespace

QString TemperamentConverter::toSql(const TemperamentProfile& value) { return kColumn.toSql(value); }
TemperamentProfile TemperamentConverter::fromSql(const QString& text) { return kColumn.fromSql(text); }
nlohmann::ordered_json TemperamentConverter::toJson(const TemperamentProfile& value) { return kColumn.toJson(value); }
// Goes through text, so JSON values are read under the same rules as stored ones.
TemperamentProfile TemperamentConverter::fromJson(const nlohmann::ordered_json& value) { return fromSql(writeJsonText(value)); }
