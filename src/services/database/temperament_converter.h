#pragma once

#include "domain/models/temperament_profile.h"

#include <QString>

#include <nlohmann/json.hpp>

// {axis: {"rating", "notes"} for the 16 axes in order, "generalNotes"}, always in full.
// Unknown ratings read as notObserved; the empty text is the default profile.
class TemperamentConverter {
public:
    static QString toSql(const TemperamentProfile& value);
    static TemperamentProfile fromSql(const QString& text);

    static nlohmann::ordered_json toJson(const TemperamentProfile& value);
    static TemperamentProfile fromJson(const nlohmann::ordered_json& value);
};
