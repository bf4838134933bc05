#pragma once

#include "domain/models/welfare_review_profile.h"

#include <QString>

#include <nlohmann/json.hpp>

// {concern: {"status", "notes"} for the 15 concerns in order, "generalNotes"}, always in
// full. Unknown statuses read as notAssessed; the empty text is the default profile.
class WelfareReviewConverter {
public:
    static QString toSql(const WelfareReviewProfile& value);
    static WelfareReviewProfile fromSql(const QString& text);

    static nlohmann::ordered_json toJson(const WelfareReviewProfile& value);
    static WelfareReviewProfile fromJson(const nlohmann::ordered_json& value);
};
