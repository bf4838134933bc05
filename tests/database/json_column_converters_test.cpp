/*
 * Pins down the exact text that the column converters write with toSql, what their fromSql accepts
 * in return, and which input is refused with JsonShapeError. The usual pattern is an exact string
 * for writing, then tolerated variations, then a loop over malformed texts that prints the
 * offending one on failure. The tests share no state, only a helper that spells out the full
 * default temperament text, so they can run in any order. The last test compares toSql with toJson
 * for all but the nullable converter, so the two forms cannot drift apart unnoticed.
 */
#include "services/database/attachments_converter.h"
#include "services/database/json_shape_error.h"
#include "services/database/localized_text_converter.h"
#include "services/database/nullable_localized_text_converter.h"
#include "services/database/recommended_health_tests_converter.h"
#include "services/database/registry_recognition_converter.h"
#include "services/database/string_list_converter.h"
#include "services/database/temperament_converter.h"
#include "services/database/weight_history_converter.h"
#include "services/database/welfare_review_converter.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Builds the expected text by appending one object per axis, each followed by a comma. The comma
// after the last axis is the one that separates it from generalNotes, which therefore has to come
// last. The results are compared as whole strings, so the order of the names here is the order in
// which the converter must write the axes.
QString defaultTemperamentText()
{
    QString axes;
    for (const char* axis : {"people", "children", "cats", "otherAnimals", "strangers", "handling", "grooming",
                             "veterinaryHandling", "noiseSensitivity", "fear", "anxiety", "carrierAndTravel", "aggression",
                             "litterBoxHabits", "playfulness", "environmentalStability"})
        axes += QStringLiteral("\"%1\":{\"rating\":\"notObserved\",\"notes\":null},").arg(QLatin1String(axis));
    return QLatin1Char('{') + axes + QStringLiteral("\"generalNotes\":null}");
}

} // namespace

TEST(LocalizedTextConverter, WritesEnglishFirstAndOnlyPresentLanguages)
{
    // Three states are in play: de holds text, fr is present but empty, and the other languages
    // are unset. The empty one must be written as "fr":"" while an unset one leaves no key at all;
    // otherwise the two could not be told apart on reading.
    LocalizedText text{.en = QStringLiteral("Persian"), .fr = QString(QLatin1String("")), .de = QStringLiteral("Perser")};
    EXPECT_EQ(LocalizedTextConverter::toSql(text), QStringLiteral(R"({"en":"Persian","fr":"","de":"Perser"})"));
    const LocalizedText back = LocalizedTextConverter::fromSql(LocalizedTextConverter::toSql(text));
    // An unset fr would fail here, because an empty optional never equals a QString, not even an
    // empty one.
    EXPECT_EQ(back.fr, QString(QLatin1String("")));
    EXPECT_FALSE(back.es.has_value());
    EXPECT_EQ(back.de, QStringLiteral("Perser"));
}

TEST(LocalizedTextConverter, WritesNonAsciiAsItIsAndEscapesOnlyWhatJsonRequires)
{
    // Only the quotation mark, the backslash and the control characters may change on writing; é
    // stays one plain character. The expected value is a raw string, so its \n is a backslash
    // followed by the letter n, whereas the \n in this input is a real line break.
    const LocalizedText text{.en = QString::fromUtf8("Sacré \"B\"\\\n\t\x01 é")};
    EXPECT_EQ(LocalizedTextConverter::toSql(text), QString::fromUtf8(R"({"en":"Sacré \"B\"\\\n\t\u0001 é"})"));
}

TEST(LocalizedTextConverter, ReadsMissingEnglishAsEmptyAndRefusesWhatIsNotAnObjectOfTexts)
{
    // English is a plain text rather than an optional one, so a null becomes an empty string
    // instead of an error. The next check leaves the key out altogether and still gets its French
    // text.
    EXPECT_EQ(LocalizedTextConverter::fromSql(QStringLiteral(R"({"fr":"Chat","en":null})")).en, QString());
    EXPECT_EQ(LocalizedTextConverter::fromSql(QStringLiteral(R"({"fr":"Chat"})")).fr, QStringLiteral("Chat"));
    // Blank text is refused here, unlike in the nullable converter below. The entry with "it":{}
    // has valid English, which shows that one mistyped language is enough to refuse the whole
    // object.
    for (const char* bad : {"", "   ", "null", "[]", "\"Persian\"", R"({"en":5})", R"({"en":"a","it":{}})", "{"})
        EXPECT_THROW(LocalizedTextConverter::fromSql(QString::fromLatin1(bad)), JsonShapeError) << bad;
}

TEST(NullableLocalizedTextConverter, EmptyTextIsNoneAndBracesArePresentAndEmpty)
{
    // No value is stored as empty text, not as the JSON word null.
    EXPECT_EQ(NullableLocalizedTextConverter::toSql(std::nullopt), QString(QLatin1String("")));
    EXPECT_FALSE(NullableLocalizedTextConverter::fromSql(QString(QLatin1String(""))).has_value());
    // Braces are a value whose English is empty. Treating them like empty text would turn a
    // present text into a missing one.
    const std::optional<LocalizedText> braces = NullableLocalizedTextConverter::fromSql(QStringLiteral("{}"));
    ASSERT_TRUE(braces.has_value());
    EXPECT_EQ(braces->en, QString());
    EXPECT_EQ(NullableLocalizedTextConverter::toSql(LocalizedText{.en = QStringLiteral("x")}), QStringLiteral(R"({"en":"x"})"));
}

TEST(StringListConverter, WritesArraysAndRefusesElementsThatAreNotTexts)
{
    EXPECT_EQ(StringListConverter::toSql({}), QStringLiteral("[]"));
    EXPECT_EQ(StringListConverter::toSql({QStringLiteral("a.jpg"), QStringLiteral("b c.png")}),
              QStringLiteral(R"(["a.jpg","b c.png"])"));
    // The empty list has two accepted spellings: "[]", which is what gets written, and empty
    // column text, which is only read.
    EXPECT_TRUE(StringListConverter::fromSql(QString()).isEmpty());
    EXPECT_EQ(StringListConverter::fromSql(QStringLiteral(R"(["x"])")), QStringList{QStringLiteral("x")});
    // One wrong element refuses the whole list instead of being dropped. The word null is refused
    // as well, although empty column text is accepted.
    for (const char* bad : {R"(["a",5])", R"([null])", R"({"a":1})", "null"})
        EXPECT_THROW(StringListConverter::fromSql(QString::fromLatin1(bad)), JsonShapeError) << bad;
}

TEST(RegistryRecognitionConverter, WritesAllFiveKeysAndReadsForgivingly)
{
    // The registries left unset here must still appear as keys with null, in a fixed order.
    const RegistryRecognition fold{.tica = RecognitionStatus::recognized, .fife = RecognitionStatus::notRecognized};
    EXPECT_EQ(RegistryRecognitionConverter::toSql(fold),
              QStringLiteral(R"({"tica":"recognized","cfa":null,"fife":"notRecognized","gccf":null,"wcf":null})"));

    struct Case {
        const char* text;
        std::optional<RecognitionStatus> tica;
    };
    // There are three outcomes. An exact status name gives that status; a value that is present
    // but not understood gives unknown, be it a number, an object, an array or a name in the wrong
    // case; null, a missing key and empty text give no status at all.
    const Case cases[] = {
        {R"({"tica":"provisional"})", RecognitionStatus::provisional},
        {R"({"tica":5})", RecognitionStatus::unknown},
        {R"({"tica":"Recognized"})", RecognitionStatus::unknown},
        {R"({"tica":{}})", RecognitionStatus::unknown},
        {R"({"tica":[]})", RecognitionStatus::unknown},
        {R"({"tica":null})", std::nullopt},
        {R"({})", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegistryRecognitionConverter::fromSql(QString::fromLatin1(c.text)).tica, c.tica) << c.text;
    // The tolerance covers the values only: the outermost JSON must still be an object.
    EXPECT_THROW(RegistryRecognitionConverter::fromSql(QStringLiteral("[]")), JsonShapeError);
}

TEST(RecommendedHealthTestsConverter, WritesNestedNamesAndFallsBackOnlyForTheCategory)
{
    const QList<RecommendedHealthTest> tests = {{.name = LocalizedText{.en = QStringLiteral("PKD1")},
                                                 .category = RecommendedTestCategory::breedClubRecommended,
                                                 .source = QStringLiteral("Lab")}};
    EXPECT_EQ(RecommendedHealthTestsConverter::toSql(tests),
              QStringLiteral(R"([{"name":{"en":"PKD1"},"category":"breedClubRecommended","source":"Lab"}])"));

    // The three entries cover an unrecognised category name, a missing category and one of the
    // wrong kind. Each must fall back to additionalOptional without costing the entry its place in
    // the list.
    const QList<RecommendedHealthTest> read = RecommendedHealthTestsConverter::fromSql(QStringLiteral(
        R"([{"name":{"en":"A"},"category":"mandatory","source":"s"},{"name":{"en":"B"},"source":"s"},{"name":{"en":"C"},"category":7,"source":"s"}])"));
    ASSERT_EQ(read.size(), 3);
    for (const RecommendedHealthTest& t : read)
        EXPECT_EQ(t.category, RecommendedTestCategory::additionalOptional) << t.name.en.toStdString();

    // Name and source get no such fallback. The third and fourth entries also lack a category,
    // which alone would be tolerated, so their refusal comes from the name written as a plain text
    // and from the numeric source.
    for (const char* bad : {R"([{"name":{"en":"A"},"category":"registryRequired"}])", R"([{"category":"registryRequired","source":"s"}])",
                            R"([{"name":"A","source":"s"}])", R"([{"name":{"en":"A"},"source":3}])", R"(["x"])"})
        EXPECT_THROW(RecommendedHealthTestsConverter::fromSql(QString::fromLatin1(bad)), JsonShapeError) << bad;
}

TEST(WeightHistoryConverter, WritesLocalDatesWithMillisecondsAndAlwaysTheNotesKey)
{
    // Local times are written without an offset and with three digits of milliseconds, even when
    // these are zero. The first entry sets no notes and must still produce the key with null.
    const QList<WeightEntry> entries = {
        {.date = QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::LocalTime), .weightKg = 4.0},
        {.date = QDateTime(QDate(2024, 3, 2), QTime(9, 30, 0, 250), Qt::LocalTime), .weightKg = 4.25, .notes = QStringLiteral("after meal")},
    };
    const QString text = WeightHistoryConverter::toSql(entries);
    // The two raw strings are joined into one text. The weight 4.0 keeps its decimal part in it.
    EXPECT_EQ(text, QStringLiteral(R"([{"date":"2024-03-01T00:00:00.000","weightKg":4.0,"notes":null},)"
                                   R"({"date":"2024-03-02T09:30:00.250","weightKg":4.25,"notes":"after meal"}])"));
    const QList<WeightEntry> back = WeightHistoryConverter::fromSql(text);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].date, entries[0].date);
    // The zone is checked separately because comparing two QDateTime values compares moments in
    // time, so a UTC value for the same moment would pass the check above.
    EXPECT_EQ(back[0].date.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(back[1].weightKg, 4.25);
    EXPECT_EQ(back[1].notes, QStringLiteral("after meal"));
}

TEST(WeightHistoryConverter, ReadsOtherWritersWholeNumbersAndZonedDates)
{
    // Covers spellings that toSql does not produce. The whole number 4 reads as 4.0, a trailing Z
    // gives a UTC date instead of a local one, and the compact 20240302 means local midnight on 2
    // March 2024. Notes may be null or left out.
    const QList<WeightEntry> read = WeightHistoryConverter::fromSql(
        QStringLiteral(R"([{"date":"2024-03-01T10:00:00Z","weightKg":4},{"date":"20240302","weightKg":0.1,"notes":null}])"));
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].weightKg, 4.0);
    EXPECT_EQ(read[0].date, QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(read[0].date.timeSpec(), Qt::UTC);
    EXPECT_FALSE(read[0].notes.has_value());
    // The comparison is exact on purpose: the reader must arrive at the same double as the
    // compiler does for 0.1, with no tolerance.
    EXPECT_EQ(read[1].weightKg, 0.1);
    EXPECT_EQ(read[1].date, QDateTime(QDate(2024, 3, 2), QTime(0, 0), Qt::LocalTime));
}

TEST(WeightHistoryConverter, RefusesMissingOrMistypedEntries)
{
    // Date and weight are both required and neither is converted from another kind: the weight "4"
    // as text is refused, and so is the date 20240301 as a number, although such digits are
    // accepted as text. The last two entries have the wrong shape further out: a number in place
    // of an entry, and an object in place of the list.
    for (const char* bad : {R"([{"weightKg":4}])", R"([{"date":"2024-03-01"}])", R"([{"date":"2024-03-01","weightKg":null}])",
                            R"([{"date":"2024-03-01","weightKg":"4"}])", R"([{"date":"1 March 2024","weightKg":4}])",
                            R"([{"date":20240301,"weightKg":4}])", R"([{"date":"2024-03-01","weightKg":4,"notes":1}])", R"([4])",
                            R"({})"})
        EXPECT_THROW(WeightHistoryConverter::fromSql(QString::fromLatin1(bad)), JsonShapeError) << bad;
}

TEST(WeightHistoryConverter, RefusesToWriteWhatCouldNotBeReadBack)
{
    const QDateTime date(QDate(2024, 3, 1), QTime(0, 0));
    // JSON has no number for NaN or the infinities, so writing must fail here rather than leave a
    // column that fromSql would refuse later.
    for (double weight : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        EXPECT_THROW(WeightHistoryConverter::toSql({{.date = date, .weightKg = weight}}), JsonShapeError);
    // A default QDateTime is invalid and has no date text to write, so it is refused in the same
    // way.
    EXPECT_THROW(WeightHistoryConverter::toSql({{.date = QDateTime(), .weightKg = 4.0}}), JsonShapeError);
}

TEST(AttachmentsConverter, BothKeysAreAlwaysWrittenAndRequired)
{
    EXPECT_EQ(AttachmentsConverter::toSql({{.label = QStringLiteral("X-ray"), .filePath = QStringLiteral("C:/a.png")}}),
              QStringLiteral(R"([{"label":"X-ray","filePath":"C:/a.png"}])"));
    // Keys may come in another order than the written one, and an unknown key such as extra is
    // ignored.
    EXPECT_EQ(AttachmentsConverter::fromSql(QStringLiteral(R"([{"filePath":"p","label":"l","extra":1}])")).first().label,
              QStringLiteral("l"));
    // A null label counts as missing, since both members must be texts. The last entry holds the
    // right two texts, but in an array where an object is needed.
    for (const char* bad : {R"([{"label":"l"}])", R"([{"filePath":"p","label":null}])", R"([["l","p"]])"})
        EXPECT_THROW(AttachmentsConverter::fromSql(QString::fromLatin1(bad)), JsonShapeError) << bad;
}

TEST(TemperamentConverter, ColumnDefaultReadsAsDefaultProfileAndIsWrittenBackInFull)
{
    // Reading fills in each axis that the text leaves out, so writing the profile back turns "{}"
    // into the full text. Code that compares stored texts must expect this change even when nobody
    // edited the profile.
    const TemperamentProfile fromDefault = TemperamentConverter::fromSql(QStringLiteral("{}"));
    for (const auto& [axis, observation] : fromDefault.axes()) {
        EXPECT_EQ(observation.rating, TemperamentRating::notObserved);
        EXPECT_FALSE(observation.notes.has_value());
    }
    EXPECT_EQ(TemperamentConverter::toSql(fromDefault), defaultTemperamentText());
    EXPECT_EQ(TemperamentConverter::toSql(TemperamentConverter::fromSql(QString())), defaultTemperamentText());
}

TEST(TemperamentConverter, UnknownRatingFallsBackAndKeepsItsNotes)
{
    // Only the rating falls back. The notes beside the unknown "superb" are kept, and a null axis
    // reads like a missing one.
    const TemperamentProfile read = TemperamentConverter::fromSql(QStringLiteral(
        R"({"people":{"rating":"superb","notes":"shy at first"},"fear":{"rating":"reliable"},"cats":null,"generalNotes":"ok"})"));
    EXPECT_EQ(read.people.rating, TemperamentRating::notObserved);
    EXPECT_EQ(read.people.notes, QStringLiteral("shy at first"));
    EXPECT_EQ(read.fear.rating, TemperamentRating::reliable);
    EXPECT_EQ(read.cats.rating, TemperamentRating::notObserved);
    EXPECT_EQ(read.generalNotes, QStringLiteral("ok"));
    // An axis must be an object or null, so the bare text "reliable" is refused even though it is
    // a valid rating name. Notes of the wrong kind are refused too, not dropped.
    for (const char* bad : {R"({"people":"reliable"})", R"({"people":{"notes":3}})", R"({"generalNotes":false})", "[]"})
        EXPECT_THROW(TemperamentConverter::fromSql(QString::fromLatin1(bad)), JsonShapeError) << bad;
}

TEST(WelfareReviewConverter, WritesSixteenKeysAndFallsBackToNotAssessed)
{
    WelfareReviewProfile profile;
    // The status equals the fallback, so this checks that a note is written even when nothing has
    // been assessed.
    profile.previousCSection = WelfareFlag{.status = WelfareFlagStatus::notAssessed, .notes = QStringLiteral("2022")};
    const QString text = WelfareReviewConverter::toSql(profile);
    // ordered_json keeps the keys in the order of the text. The plain json type would sort them,
    // and the checks on the first and last key would say nothing about what was written.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text.toStdString());
    // The sixteen keys include generalNotes, and all are expected though only one flag was set.
    ASSERT_EQ(json.size(), 16u);
    EXPECT_EQ(json.begin().key(), "severeBrachycephaly");
    EXPECT_EQ(std::prev(json.end()).key(), "generalNotes");
    EXPECT_EQ(json["previousCSection"].dump(), R"({"status":"notAssessed","notes":"2022"})");

    const WelfareReviewProfile read =
        WelfareReviewConverter::fromSql(QStringLiteral(R"({"narrowNostrils":{"status":"bogus","notes":"n"}})"));
    EXPECT_EQ(read.narrowNostrils.status, WelfareFlagStatus::notAssessed);
    EXPECT_EQ(read.narrowNostrils.notes, QStringLiteral("n"));
    EXPECT_THROW(WelfareReviewConverter::fromSql(QStringLiteral(R"({"narrowNostrils":1})")), JsonShapeError);
}

TEST(JsonColumnText, ColumnTextIsWhatTheJsonFormDumpsTo)
{
    // The column writers and the JSON forms (used by the backup) must agree byte for byte.
    const QString awkward = QString::fromUtf8("Ä \"q\" \\ / \b\f\n\r\t \x01\x1f \x7f é 😀");
    WeightEntry entry{.date = QDateTime(QDate(2024, 3, 1), QTime(1, 2, 3, 4)), .weightKg = 0.1, .notes = awkward};
    QList<WeightEntry> weights = {entry};
    // These weights strain number formatting: a whole value, very small and very large exponents,
    // a negative zero, and a third, which needs many digits to read back unchanged. The list holds
    // copies, so entry can be reused on each pass; its UTC date complements the local one in the
    // first element.
    for (double w : {4.0, 4.35, 1e-7, 1.5e300, -0.0, 123456789.125, 1.0 / 3.0}) {
        entry.weightKg = w;
        entry.notes.reset();
        entry.date = QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
        weights.append(entry);
    }
    EXPECT_EQ(WeightHistoryConverter::toSql(weights), QString::fromStdString(WeightHistoryConverter::toJson(weights).dump()));

    TemperamentProfile temperament;
    temperament = temperament.withAxis(TemperamentAxis::grooming, {.rating = TemperamentRating::excellent, .notes = awkward})
                      .copyWithNotes(awkward);
    EXPECT_EQ(TemperamentConverter::toSql(temperament), QString::fromStdString(TemperamentConverter::toJson(temperament).dump()));
    WelfareReviewProfile welfare;
    welfare.generalNotes = awkward;
    EXPECT_EQ(WelfareReviewConverter::toSql(welfare), QString::fromStdString(WelfareReviewConverter::toJson(welfare).dump()));

    const LocalizedText text{.en = awkward, .es = QString(QLatin1String("")), .it = QStringLiteral("x")};
    EXPECT_EQ(LocalizedTextConverter::toSql(text), QString::fromStdString(LocalizedTextConverter::toJson(text).dump()));
    const QList<RecommendedHealthTest> tests = {{.name = text, .category = RecommendedTestCategory::registryRequired, .source = awkward}};
    EXPECT_EQ(RecommendedHealthTestsConverter::toSql(tests), QString::fromStdString(RecommendedHealthTestsConverter::toJson(tests).dump()));
    const QList<HealthAttachment> attachments = {{.label = awkward, .filePath = QStringLiteral("C:\\x")}};
    EXPECT_EQ(AttachmentsConverter::toSql(attachments), QString::fromStdString(AttachmentsConverter::toJson(attachments).dump()));
    // The null QString is an element like any other, and both writers have to spell it alike.
    const QStringList list = {awkward, QString()};
    EXPECT_EQ(StringListConverter::toSql(list), QString::fromStdString(StringListConverter::toJson(list).dump()));
    const RegistryRecognition recognition{.cfa = RecognitionStatus::provisional, .wcf = RecognitionStatus::unknown};
    EXPECT_EQ(RegistryRecognitionConverter::toSql(recognition),
              QString::fromStdString(RegistryRecognitionConverter::toJson(recognition).dump()));

    // And reading a JSON form gives what reading its text gives.
    const QList<WeightEntry> back = WeightHistoryConverter::fromJson(WeightHistoryConverter::toJson(weights));
    // Comparing the texts is stricter than comparing the numbers, since -0.0 equals 0.0 as a
    // double but is written differently.
    EXPECT_EQ(WeightHistoryConverter::toSql(back), WeightHistoryConverter::toSql(weights));
    EXPECT_THROW(TemperamentConverter::fromJson(nlohmann::ordered_json::array()), JsonShapeError);
}
