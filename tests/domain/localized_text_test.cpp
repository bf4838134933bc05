/*
 * Pins down how a LocalizedText picks a language, writes itself as JSON and reads itself back.
 * English is a plain string and the fallback, while the other four languages are optional, so an
 * absent text and an empty one are different states. The writer and the reader have to agree on
 * that difference.
 */
#include "domain/models/localized_text.h"

#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;

TEST(LocalizedText, ResolveChoosesTheLanguageOnlyWhenItHasText)
{
    const LocalizedText full{.en = "Cat", .fr = "Chat", .es = "Gato", .de = "Katze", .it = "Gatto"};
    // Spanish and Italian hold no value here, while German holds an empty one. Both states resolve
    // to Cat.
    const LocalizedText partial{.en = "Cat", .fr = " ", .de = ""};
    const LocalizedText emptyEnglish{.en = "", .fr = "Chat"};
    struct Case {
        const LocalizedText* text;
        QString code;
        QString expected;
    };
    // Codes match exactly: DE and de-AT both miss de and give the English text.
    const Case cases[] = {
        {&full, "fr", "Chat"},
        {&full, "es", "Gato"},
        {&full, "de", "Katze"},
        {&full, "it", "Gatto"},
        {&full, "en", "Cat"},
        {&full, "DE", "Cat"},
        {&full, "de-AT", "Cat"},
        {&full, "pt", "Cat"},
        {&full, "", "Cat"},
        {&partial, "de", "Cat"},   // present but empty
        {&partial, "es", "Cat"},   // absent
        {&partial, "fr", " "},     // spaces count as text
        {&emptyEnglish, "en", ""},
        {&emptyEnglish, "fr", "Chat"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text->resolve(c.code), c.expected) << c.code.toStdString();
}

TEST(LocalizedText, ToJsonWritesEnglishThenOnlyPresentLanguagesInOrder)
{
    EXPECT_EQ(LocalizedText{}.toJson().dump(), R"({"en":""})");
    EXPECT_EQ((LocalizedText{.en = "Cat", .fr = ""}).toJson().dump(), R"({"en":"Cat","fr":""})");
    EXPECT_EQ((LocalizedText{.en = "Cat", .fr = "Chat", .es = "Gato", .de = "Katze", .it = "Gatto"}).toJson().dump(),
              R"({"en":"Cat","fr":"Chat","es":"Gato","de":"Katze","it":"Gatto"})");
    // dump() returns UTF-8, so é is expected as the bytes C3 A9. A raw string would not interpret
    // these escapes.
    EXPECT_EQ((LocalizedText{.en = "Chat sacré", .it = "Gatto"}).toJson().dump(),
              "{\"en\":\"Chat sacr\xC3\xA9\",\"it\":\"Gatto\"}");
}

TEST(LocalizedText, FromJsonDefaultsMissingAndNullKeys)
{
    const LocalizedText empty = LocalizedText::fromJson(Json::object());
    EXPECT_EQ(empty.en, "");
    // This tests presence, not content: an optional holding an empty string would fail here.
    EXPECT_FALSE(empty.fr || empty.es || empty.de || empty.it);

    // The unknown key xx is skipped even though its value is a number, and an empty French text
    // stays present.
    const LocalizedText t = LocalizedText::fromJson(
        Json::parse(R"({"en":null,"fr":"","de":"Katze","it":null,"xx":5})"));
    EXPECT_EQ(t.en, "");
    EXPECT_EQ(t.fr, QString(""));
    EXPECT_FALSE(t.es);
    EXPECT_EQ(t.de, QString("Katze"));
    EXPECT_FALSE(t.it);

    const LocalizedText back = LocalizedText::fromJson(
        (LocalizedText{.en = "Chat sacré", .es = "Sagrado"}).toJson());
    EXPECT_EQ(back.en, QString::fromUtf8("Chat sacré"));
    EXPECT_EQ(back.es, QString("Sagrado"));
    EXPECT_FALSE(back.fr);
}

TEST(LocalizedText, FromJsonRejectsValuesThatAreNotTexts)
{
    // null is accepted as the value of a key but not as the whole document.
    for (const char* text : {R"({"en":1})", R"({"fr":true})", R"({"de":[]})", R"({"it":{}})", "[]", "\"Cat\"", "null"})
        EXPECT_THROW(LocalizedText::fromJson(Json::parse(text)), nlohmann::json::type_error) << text;
}
