/*
 * Checks the pull reader against nlohmann::json, which serves as the reference for what is valid
 * and for what strings contain. A reader is built over a text, asked for its values in the order
 * in which they stand, and closed with finish(). Refusals arrive as JsonShapeError. The tests
 * cover whole texts, typed reads, the nesting limit and the scan for the end of a string.
 */
#include "services/database/json_pull_reader.h"
#include "services/database/json_shape_error.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Skips one value and then calls finish(), because texts such as "{} {}" and "[1]]" begin with a
// complete value and what follows must be noticed too. Exceptions other than JsonShapeError are
// not caught, so they fail the test instead of counting as a refusal.
bool readerAccepts(const QString& text)
{
    try {
        JsonPullReader reader(text);
        reader.skipValue();
        reader.finish();
        return true;
    } catch (const JsonShapeError&) {
        return false;
    }
}

} // namespace

TEST(JsonPullReader, AcceptsExactlyWhatAStandardParserAccepts)
{
    // The grouping is only for the human eye: the expected answer for each text comes from the
    // reference parser.
    const char* texts[] = {
        "{}", "[]", " {\"a\" : [1, -2.5e+3, 0, 0.0, true, false, null, \"x\"]}\r\n", "\"top\"", "5", "-0", "null",
        "{\"a\":{\"b\":{\"c\":[[[]]]}}}", "\"\\u00e9\\ud83d\\ude00\\n\\/\\\\\\\"\"", "1E5", "[1,2]",
        // refused
        "", " ", "{", "}", "[1,]", "[,1]", "{\"a\":1,}", "{,}", "{\"a\" 1}", "{a:1}", "{'a':1}", "01", "1.", ".5", "-", "+1",
        "1e", "[1 2]", "tru", "nul", "True", "\"abc", "\"\\x\"", "\"\\u12\"", "\"\\ud800\"", "\"\\udc00\"",
        "\"\\ud800\\u0041\"", "{} {}", "[1]]", "\"a\tb\"", "NaN", "Infinity",
    };
    for (const char* t : texts) {
        const bool reference = nlohmann::ordered_json::accept(t);
        EXPECT_EQ(readerAccepts(QString::fromUtf8(t)), reference) << t;
    }
}

TEST(JsonPullReader, ReadsValuesAsAStandardParserDoes)
{
    JsonPullReader reader(QString::fromUtf8(R"({"n":-12.5e-1,"s":"caf\u00e9 \ud83d\ude00 é","b":false,"z":null,"i":4})"));
    reader.beginObject();
    // A QStringView owns no characters, so whatever key looks into has to outlive its use. That is
    // why scratch is declared beside it and reused.
    QStringView key;
    QString scratch;
    ASSERT_TRUE(reader.nextKey(key, scratch));
    EXPECT_EQ(key, u"n");
    EXPECT_EQ(reader.readNumber(), -1.25);
    ASSERT_TRUE(reader.nextKey(key, scratch));
    EXPECT_EQ(reader.peek(), JsonPullReader::Kind::string);
    EXPECT_EQ(reader.readString(), QString::fromUtf8("café 😀 é"));
    ASSERT_TRUE(reader.nextKey(key, scratch));
    EXPECT_FALSE(reader.readBoolean());
    ASSERT_TRUE(reader.nextKey(key, scratch));
    EXPECT_EQ(reader.peek(), JsonPullReader::Kind::null);
    reader.readNull();
    ASSERT_TRUE(reader.nextKey(key, scratch));
    EXPECT_EQ(reader.readNumber(), 4.0);
    // At the end of the object nextKey returns false, and finish() can follow directly.
    EXPECT_FALSE(reader.nextKey(key, scratch));
    reader.finish();
}

TEST(JsonPullReader, RefusesAValueOfAnotherKindThanAskedFor)
{
    JsonPullReader numberForText(QStringLiteral("5"));
    EXPECT_THROW(numberForText.readString(), JsonShapeError);
    // The brackets are balanced, so the depth of 2000 is the only reason to refuse this text.
    JsonPullReader deep(QString(QLatin1String("[")).repeated(2000) + QString(QLatin1String("]")).repeated(2000));
    EXPECT_THROW(deep.skipValue(), JsonShapeError) << "nesting is limited";
}

// Strings are scanned several units at a time: whatever ends the plain text (the closing
// quotation mark, an escape, a control character, the end of the text) is found at every
// place in a long run of text, among units from all over the 16-bit range.
TEST(JsonPullReader, FindsTheEndOfPlainTextWhereverItFalls)
{
    // Eight characters of one 16-bit unit each. The units e000, ffff and 8000 are negative when
    // taken as signed numbers, so a signed comparison with the control character range would end
    // the run too early.
    const QString pattern = QString::fromUtf8("ab\u00e9\u4e2d\ue000\uffff\u8000 ");
    const struct {
        const char* what;
        QString stop;
    } stops[] = {
        {"closing quotation mark", QStringLiteral("\"")},
        {"escape", QStringLiteral("\\n\"")},
        {"unicode escape", QStringLiteral("\\u0041\"")},
        {"control character", QString(QChar(0x1f)) + u'"'},
        {"tab", QStringLiteral("\t\"")},
        {"lowest unit", QString(QChar(0)) + u'"'},
        {"end of the text", QString()},
    };
    for (const auto& stop : stops) {
        // Twenty-one positions go well past the eight units of the pattern, which then repeats: at
        // 10 the run is the whole pattern followed by "ab".
        for (int at = 0; at <= 20; ++at) {
            QString run;
            for (int i = 0; i < at; ++i)
                run += pattern[i % pattern.size()];
            const QString text = u'"' + run + stop.stop;
            // A std::string carries its length, so the zero unit among the stops does not cut the
            // text short for the reference.
            const std::string utf8 = text.toStdString();
            const bool reference = nlohmann::ordered_json::accept(utf8);
            QString read;
            bool accepted = true;
            try {
                JsonPullReader reader(text);
                read = reader.readString();
                reader.finish();
            } catch (const JsonShapeError&) {
                accepted = false;
            }
            ASSERT_EQ(accepted, reference) << stop.what << " at " << at;
            // Refused texts have no value to compare. For an accepted one, such as the unicode
            // escape at 2, both sides must give "abA".
            if (reference) {
                EXPECT_EQ(read, QString::fromStdString(nlohmann::ordered_json::parse(utf8).get<std::string>()))
                    << stop.what << " at " << at;
            }
        }
    }
}
