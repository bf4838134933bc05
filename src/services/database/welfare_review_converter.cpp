#include "services/database/welfare_review_converter.h"

#include "services/database/json_column_text.h"
#include "services/database/json_text_writer.h"

#include <array>

using Json = nlohmann::ordered_json;
using Kind = JsonPullReader::Kind;

namespace {

// In WelfareConcern order.
constexpr std::array<WelfareFlag WelfareReviewProfile::*, 15> kConcerns = {
    &WelfareReviewProfile::severeBrachycephaly,
    &WelfareReviewProfile::respiratoryCompromise,
    &WelfareReviewProfile::narrowNostrils,
    &WelfareReviewProfile::congenitalDeafness,
    &WelfareReviewProfile::severeOrthopedicAbnormalities,
    &WelfareReviewProfile::extremeBodyProportions,
    &WelfareReviewProfile::reproductiveDifficulty,
    &WelfareReviewProfile::naturalMatingDifficulty,
    &WelfareReviewProfile::highRiskPregnancy,
    &WelfareReviewProfile::highRiskDelivery,
    &WelfareReviewProfile::previousCSection,
    &WelfareReviewProfile::seriousInheritedNeurologicalConditions,
    &WelfareReviewProfile::seriousInheritedEyeDisease,
    &WelfareReviewProfile::seriousChronicDisease,
    &WelfareReviewProfile::severeDentalJawAbnormalities,
};

} // namespace

QString WelfareReviewConverter::toSql(const WelfareReviewProfile& value)
{
    JsonTextWriter writer;
    writer.beginObject();
    const QStringList& names = enumNames<WelfareConcern>();
    for (size_t concern = 0; concern < kConcerns.size(); ++concern) {
        const WelfareFlag& flag = value.*kConcerns[concern];
        writer.key(QStringView(names.at(qsizetype(concern)))).beginObject();
        writer.key(QLatin1StringView("status")).string(QStringView(enumName(flag.status)));
        writer.key(QLatin1StringView("notes")).stringOrNull(flag.notes);
        writer.endObject();
    }
    writer.key(QLatin1StringView("generalNotes")).stringOrNull(value.generalNotes);
    writer.endObject();
    return writer.take();
}

WelfareReviewProfile WelfareReviewConverter::fromSql(const QString& text)
{
    if (text.isEmpty())
        return {};
    JsonPullReader reader(text);
    requireJsonKind(reader, Kind::object, "a welfare review");
    reader.beginObject();
    WelfareReviewProfile out;
    QStringView key;
    QString scratch;
    while (reader.nextKey(key, scratch)) {
        if (key == u"generalNotes") {
            out.generalNotes = readOptionalJsonString(reader, key);
            continue;
        }
        const int concern = enumNames<WelfareConcern>().indexOf(key);
        if (concern < 0) {
            reader.skipValue();
            continue;
        }
        out.*kConcerns[size_t(concern)] = _flagFromJson(reader);
    }
    reader.finish();
    return out;
}

Json WelfareReviewConverter::toJson(const WelfareReviewProfile& value)
{
    Json out = Json::object();
    for (const auto& [concern, flag] : value.flags()) {
        Json item = Json::object();
        item["status"] = enumName(flag.status).toStdString();
        item["notes"] = jsonStringOrNull(flag.notes);
        out[enumName(concern).toStdString()] = std::move(item);
    }
    out["generalNotes"] = jsonStringOrNull(value.generalNotes);
    return out;
}

WelfareReviewProfile WelfareReviewConverter::fromJson(const Json& value)
{
    return fromSql(writeJsonText(value));
}

WelfareFlag WelfareReviewConverter::_flagFromJson(JsonPullReader& reader)
{
    if (reader.peek() == Kind::null) {
        reader.readNull();
        return {};
    }
    requireJsonKind(reader, Kind::object, "a welfare flag");
    reader.beginObject();
    WelfareFlag out;
    QStringView key;
    QString scratch;
    while (reader.nextKey(key, scratch)) {
        if (key == u"status")
            out.status = enumFromNameOrDefault<WelfareFlagStatus>(readJsonNameOrNone(reader).value_or(QString()));
        else if (key == u"notes")
            out.notes = readOptionalJsonString(reader, key);
        else
            reader.skipValue();
    }
    return out;
}
