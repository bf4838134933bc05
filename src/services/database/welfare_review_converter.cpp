/*
 * Converts a welfare review to and from its column text and JSON through one shared, constant
 * ReviewProfileColumn set up for the welfare types.
 */
#include "services/database/welfare_review_converter.h"

#include "services/database/review_profile_column.h"

namespace {

// 15 is the number of concerns and goes with the member table. The key is "status" here, where the
// temperament column uses "rating"; stored rows depend on it.
const ReviewProfileColumn<WelfareReviewProfile, WelfareFlag, WelfareConcern, WelfareFlagStatus, 15> kColumn{
    kWelfareFlagMembers, &WelfareFlag::status, QLatin1StringView("status"), "a welfare review", "a welfare flag"};

} // namespace

QString WelfareReviewConverter::toSql(const WelfareReviewProfile& value) { return kColumn.toSql(value); }
WelfareReviewProfile WelfareReviewConverter::fromSql(const QString& text) { return kColumn.fromSql(text); }
nlohmann::ordered_json WelfareReviewConverter::toJson(const WelfareReviewProfile& value) { return kColumn.toJson(value); }
// Goes through text, so both ways of reading follow the same rules, including that for unknown
// statuses.
WelfareReviewProfile WelfareReviewConverter::fromJson(const nlohmann::ordered_json& value) { return fromSql(writeJsonText(value)); }
