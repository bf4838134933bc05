#pragma once

#include <QHashFunctions>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// The breeder's own cattery details: one per installation, kept in the preferences and
// carried by backups. Texts are never absent, only empty.
struct CatteryProfile {
    QString catteryName = {};
    QString ownerName = {};
    QString email = {};
    QString phone = {};
    QString address = {};
    QString city = {};
    QString province = {};
    QString postalCode = {};
    QString website = {};
    QString registryOrg = {};
    QString registryNumber = {};
    std::optional<QString> primaryBreedId = {};
    QString notes = {};

    // True when the profile equals the profile made with no arguments.
    bool isEmpty() const;

    friend bool operator==(const CatteryProfile&, const CatteryProfile&) = default;

    // Exactly the 13 keys in field order; "primaryBreedId" is null when absent.
    nlohmann::ordered_json toJson() const;
    // Missing or null keys give the defaults; a value that is neither a text nor null,
    // or a value that is not an object, throws nlohmann::json::type_error.
    static CatteryProfile fromJson(const nlohmann::ordered_json& object);
};

size_t qHash(const CatteryProfile& profile, size_t seed = 0);
