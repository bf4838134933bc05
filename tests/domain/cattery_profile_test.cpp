/*
 * Fixes how a cattery profile compares, when it counts as empty, and how it is written to and read
 * from JSON. One fully filled profile serves as the base for the comparisons and the round trip.
 * The breed id is optional and the other fields are plain texts, so its absent and empty states
 * are told apart throughout.
 */
#include "domain/models/cattery_profile.h"

#include <QList>

#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;

// No field is left at its default, so one dropped on the way to JSON or back shows up as a
// difference. The notes hold a line break and quotes, which JSON has to escape.
static CatteryProfile fullProfile()
{
    return CatteryProfile{
        .catteryName = "Silverpaw",
        .ownerName = "Ann Lee",
        .email = "ann@example.org",
        .phone = "+1 555 0100",
        .address = "1 Main St",
        .city = "Springfield",
        .province = "IL",
        .postalCode = "62701",
        .website = "silverpaw.example",
        .registryOrg = "TICA",
        .registryNumber = "12345",
        .primaryBreedId = "maine-coon",
        .notes = "Line one\nline \"two\"",
    };
}

TEST(CatteryProfile, IsEmptyOnlyForTheDefaultProfile)
{
    EXPECT_TRUE(CatteryProfile{}.isEmpty());
    // Presence is what counts for the breed id, so even an empty one makes the profile non-empty.
    // Texts are not trimmed either: a single space is enough.
    EXPECT_FALSE((CatteryProfile{.primaryBreedId = "maine-coon"}).isEmpty());
    EXPECT_FALSE((CatteryProfile{.primaryBreedId = ""}).isEmpty()) << "an empty breed id is still present";
    EXPECT_FALSE((CatteryProfile{.catteryName = " "}).isEmpty());
    EXPECT_FALSE((CatteryProfile{.notes = "x"}).isEmpty());
}

TEST(CatteryProfile, EqualityAndHashCoverEveryField)
{
    const CatteryProfile base = fullProfile();
    EXPECT_EQ(base, fullProfile());
    EXPECT_EQ(qHash(base), qHash(fullProfile()));
    // Changing any one field breaks equality.
    QList<CatteryProfile> variants;
    // Goes through the twelve text fields by pointer to member and alters one per copy. The breed
    // id is optional and does not fit that pointer type, so it gets its own variant below. A new
    // text field has to be added to this list by hand.
    for (QString CatteryProfile::*field :
         {&CatteryProfile::catteryName, &CatteryProfile::ownerName, &CatteryProfile::email, &CatteryProfile::phone,
          &CatteryProfile::address, &CatteryProfile::city, &CatteryProfile::province, &CatteryProfile::postalCode,
          &CatteryProfile::website, &CatteryProfile::registryOrg, &CatteryProfile::registryNumber,
          &CatteryProfile::notes}) {
        CatteryProfile changed = base;
        changed.*field += "!";
        variants.append(changed);
    }
    CatteryProfile noBreed = base;
    noBreed.primaryBreedId.reset();
    variants.append(noBreed);
    for (const CatteryProfile& v : variants)
        EXPECT_NE(v, base);
    EXPECT_NE((CatteryProfile{.primaryBreedId = ""}), CatteryProfile{});
}

TEST(CatteryProfile, ToJsonWritesThirteenKeysInFieldOrder)
{
    // Compares the exact text, so key order matters; ordered_json keeps the order of insertion,
    // where the default nlohmann::json would sort the keys. An absent breed id is written as null
    // and not left out.
    EXPECT_EQ(CatteryProfile{}.toJson().dump(),
              R"({"catteryName":"","ownerName":"","email":"","phone":"","address":"","city":"","province":"",)"
              R"("postalCode":"","website":"","registryOrg":"","registryNumber":"","primaryBreedId":null,"notes":""})");
    const Json j = fullProfile().toJson();
    EXPECT_EQ(j.size(), 13u);
    EXPECT_EQ(j["primaryBreedId"], "maine-coon");
}

TEST(CatteryProfile, JsonRoundTripAndMissingKeys)
{
    EXPECT_EQ(CatteryProfile::fromJson(fullProfile().toJson()), fullProfile());
    // Goes through text as well, which also exercises the escaping of the notes.
    EXPECT_EQ(CatteryProfile::fromJson(Json::parse(fullProfile().toJson().dump())), fullProfile());
    EXPECT_EQ(CatteryProfile::fromJson(Json::object()), CatteryProfile{});

    // A null text reads as empty, a null breed id as absent, missing keys take their defaults, and
    // an unknown key is ignored.
    const CatteryProfile p = CatteryProfile::fromJson(
        Json::parse(R"({"catteryName":"Silverpaw","email":null,"primaryBreedId":null,"extra":1})"));
    EXPECT_EQ(p, (CatteryProfile{.catteryName = "Silverpaw"}));
    EXPECT_FALSE(p.primaryBreedId);
}

TEST(CatteryProfile, FromJsonRejectsValuesThatAreNotTexts)
{
    // Null is accepted for a field but not for the whole profile, which has to be an object.
    // Numbers, booleans, arrays and objects are refused as field values rather than converted.
    for (const char* text : {R"({"catteryName":1})", R"({"notes":false})", R"({"primaryBreedId":7})",
                             R"({"city":["a"]})", R"({"phone":{}})", "[]", "null", "\"x\""})
        EXPECT_THROW(CatteryProfile::fromJson(Json::parse(text)), nlohmann::json::type_error) << text;
}
