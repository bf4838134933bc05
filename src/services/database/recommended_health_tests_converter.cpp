#include "services/database/recommended_health_tests_converter.h"

#include "services/database/json_column_text.h"
#include "services/database/json_shape_error.h"
#include "services/database/localized_text_converter.h"

using Json = nlohmann::ordered_json;

QString RecommendedHealthTestsConverter::toSql(const QList<RecommendedHealthTest>& value)
{
    return writeJsonText(toJson(value));
}

QList<RecommendedHealthTest> RecommendedHealthTestsConverter::fromSql(const QString& text)
{
    if (text.isEmpty())
        return {};
    return fromJson(readJsonText(text));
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
    requireJsonKind(value, Json::value_t::array, "a list of recommended tests");
    QList<RecommendedHealthTest> out;
    for (const Json& item : value) {
        requireJsonKind(item, Json::value_t::object, "a recommended test");
        const Json* name = jsonMember(item, "name");
        if (!name)
            throw JsonShapeError("a recommended test needs \"name\"");
        RecommendedHealthTest test;
        test.name = LocalizedTextConverter::fromJson(*name);
        test.category = enumFromNameOrDefault<RecommendedTestCategory>(jsonNameOrNone(item, "category").value_or(QString()));
        test.source = requiredJsonString(item, "source");
        out.append(std::move(test));
    }
    return out;
}
