/*
 * Converts the list of recommended tests to and from a JSON array, leaving each name to
 * LocalizedTextConverter. toSql writes text directly, while toJson builds a JSON value with the
 * same keys in the same order. Both ways of reading end in fromSql, so its checks and defaults
 * hold for either input.
 */
#include "services/database/recommended_health_tests_converter.h"

#include "services/database/json_column_text.h"
#include "services/database/json_shape_error.h"
#include "services/database/json_text_writer.h"
#include "services/database/localized_text_converter.h"

using Json = nlohmann::ordered_json;
using Kind = JsonPullReader::Kind;

QString RecommendedHealthTestsConverter::toSql(const QList<RecommendedHealthTest>& value)
{
    JsonTextWriter writer;
    writer.beginArray();
    for (const RecommendedHealthTest& test : value) {
        // The name is a nested object: write() adds it as the value of the key just written, so
        // nothing may come between the two calls.
        writer.beginObject().key(QLatin1StringView("name"));
        LocalizedTextConverter::write(writer, test.name);
        writer.key(QLatin1StringView("category")).string(QStringView(enumName(test.category)));
        writer.key(QLatin1StringView("source")).string(QStringView(test.source));
        writer.endObject();
    }
    writer.endArray();
    return writer.take();
}

QList<RecommendedHealthTest> RecommendedHealthTestsConverter::fromSql(const QString& text)
{
    // Empty text counts as an empty list and is not parsed, although toSql writes an empty list as
    // an array without elements.
    if (text.isEmpty())
        return {};
    JsonPullReader reader(text);
    requireJsonKind(reader, Kind::array, "a list of recommended tests");
    reader.beginArray();
    QList<RecommendedHealthTest> out;
    QStringView key;
    QString scratch;
    while (reader.nextElement()) {
        requireJsonKind(reader, Kind::object, "a recommended test");
        reader.beginObject();
        // Declared inside the loop so that no value carries over from one element to the next.
        // Being optional, they tell a missing key from an empty text: an empty source is accepted,
        // a missing one fails.
        std::optional<LocalizedText> name;
        std::optional<QString> category;
        std::optional<QString> source;
        while (reader.nextKey(key, scratch)) {
            if (key == u"name") {
                if (reader.peek() == Kind::null) {
                    // The null must still be consumed before the next key. It also clears a name
                    // given earlier in the same object, so a name followed by a null name fails as
                    // missing.
                    reader.readNull();
                    name.reset();
                } else {
                    name = LocalizedTextConverter::read(reader);
                }
            } else if (key == u"category") {
                // A category without a usable name does not fail here; it is replaced by the
                // default when the test is built.
                category = readJsonNameOrNone(reader);
            } else if (key == u"source") {
                source = readOptionalJsonString(reader, key);
            } else {
                reader.skipValue();
            }
        }
        // Checked only after the whole object is read, because keys may come in any order. One
        // incomplete test fails the entire list.
        if (!name)
            failMissingJsonKey("name");
        if (!source)
            failMissingJsonKey("source");
        out.append(RecommendedHealthTest{
            .name = std::move(*name),
            .category = enumFromNameOrDefault<RecommendedTestCategory>(category.value_or(QString())),
            .source = std::move(*source),
        });
    }
    // Closes the reading of the document once the array has ended.
    reader.finish();
    return out;
}

Json RecommendedHealthTestsConverter::toJson(const QList<RecommendedHealthTest>& value)
{
    Json out = Json::array();
    for (const RecommendedHealthTest& test : value) {
        Json item = Json::object();
        item["name"] = LocalizedTextConverter::toJson(test.name);
        item["category"] = enumName(test.category).toStdString();
        item["source"] = test.source.toStdString();
        out.push_back(std::move(item));
    }
    return out;
}

QList<RecommendedHealthTest> RecommendedHealthTestsConverter::fromJson(const Json& value)
{
    // Written out as text and parsed again, which avoids a second set of shape checks.
    return fromSql(writeJsonText(value));
}
