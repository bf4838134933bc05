/*
 * Converts the profile to JSON and back, and hashes it. toJson, fromJson and qHash each list the
 * fields by hand, so a new field has to be added to all three, under the same key in the first
 * two.
 */
#include "domain/models/cattery_profile.h"

#include "domain/models/json_text.h"

bool CatteryProfile::isEmpty() const
{
    return *this == CatteryProfile{};
}

nlohmann::ordered_json CatteryProfile::toJson() const
{
    // ordered_json keeps insertion order, so the sequence below is the order of the keys in the
    // output.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["catteryName"] = jsonText(catteryName);
    out["ownerName"] = jsonText(ownerName);
    out["email"] = jsonText(email);
    out["phone"] = jsonText(phone);
    out["address"] = jsonText(address);
    out["city"] = jsonText(city);
    out["province"] = jsonText(province);
    out["postalCode"] = jsonText(postalCode);
    out["website"] = jsonText(website);
    out["registryOrg"] = jsonText(registryOrg);
    out["registryNumber"] = jsonText(registryNumber);
    out["primaryBreedId"] = jsonText(primaryBreedId);
    out["notes"] = jsonText(notes);
    return out;
}

CatteryProfile CatteryProfile::fromJson(const nlohmann::ordered_json& object)
{
    // Comes first because the lookups below read by key, which needs an object.
    requireJsonObject(object);
    // Turns an absent text into an empty string, so the plain fields do not tell the two apart.
    const auto text = [&](const char* key) { return optionalJsonText(object, key).value_or(QString()); };
    CatteryProfile p;
    p.catteryName = text("catteryName");
    p.ownerName = text("ownerName");
    p.email = text("email");
    p.phone = text("phone");
    p.address = text("address");
    p.city = text("city");
    p.province = text("province");
    p.postalCode = text("postalCode");
    p.website = text("website");
    p.registryOrg = text("registryOrg");
    p.registryNumber = text("registryNumber");
    // Skips the text helper to stay optional: no breed chosen remains absent instead of becoming
    // an empty id.
    p.primaryBreedId = optionalJsonText(object, "primaryBreedId");
    p.notes = text("notes");
    return p;
}

size_t qHash(const CatteryProfile& p, size_t seed)
{
    QtPrivate::QHashCombine combine;
    size_t h = seed;
    // Each result is fed into the next combine, so the order of the fields counts as well as their
    // text.
    for (const QString* field : {&p.catteryName, &p.ownerName, &p.email, &p.phone, &p.address, &p.city,
                                 &p.province, &p.postalCode, &p.website, &p.registryOrg, &p.registryNumber})
        h = combine(h, *field);
    // Hashed on its own because value_or below gives an absent id and an empty one the same
    // string.
    h = combine(h, p.primaryBreedId.has_value());
    h = combine(h, p.primaryBreedId.value_or(QString()));
    h = combine(h, p.notes);
    return h;
}
