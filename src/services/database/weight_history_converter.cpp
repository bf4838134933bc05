/*
 * Writes a list of weights as a JSON array of objects and reads it back, keeping the order of the
 * entries. Text is written and read as a stream, without building a JSON tree; toJson builds the
 * tree for callers that want one, and fromJson turns a tree into text to reuse the stream reader.
 * Both writers test each entry first, and the reader refuses an entry without a usable date and
 * weight.
 */
#include "services/database/weight_history_converter.h"

#include "services/database/iso8601_date_time.h"
#include "services/database/json_column_text.h"
#include "services/database/json_shape_error.h"
#include "services/database/json_text_writer.h"

#include <cmath>

using Json = nlohmann::ordered_json;
using Kind = JsonPullReader::Kind;

namespace {

// Called by both toSql and toJson, so the two outputs refuse the same entries. JSON has no form
// for NaN or infinity; nlohmann::json would print them as null, which fromSql reports as a missing
// weight.
void checkWritable(const WeightEntry& entry)
{
    if (!std::isfinite(entry.weightKg))
        throw JsonShapeError("a weight must be a finite number");
    if (!entry.date.isValid())
        throw JsonShapeError("a weight entry needs a valid date");
}

} // namespace

QString WeightHistoryConverter::toSql(const QList<WeightEntry>& value)
{
    JsonTextWriter writer;
    writer.beginArray();
    for (const WeightEntry& entry : value) {
        // Tested before the entry's object is opened. A throw drops the local writer, so the
        // caller never gets a partly written array; one bad entry fails the whole list.
        checkWritable(entry);
        writer.beginObject();
        writer.key(QLatin1StringView("date")).string(QStringView(formatIso8601(entry.date)));
        writer.key(QLatin1StringView("weightKg")).number(entry.weightKg);
        writer.key(QLatin1StringView("notes")).stringOrNull(entry.notes);
        writer.endObject();
    }
    writer.endArray();
    return writer.take();
}

QList<WeightEntry> WeightHistoryConverter::fromSql(const QString& text)
{
    // Empty text is not valid JSON, so it is answered here as an empty history before the reader
    // sees it.
    if (text.isEmpty())
        return {};
    JsonPullReader reader(text);
    requireJsonKind(reader, Kind::array, "a weight history");
    reader.beginArray();
    QList<WeightEntry> out;
    // Declared outside the loops so that the buffers can be reused from entry to entry. The date
    // value has its own, apart from the one that serves the keys.
    QStringView key;
    QString scratch;
    QString dateScratch;
    while (reader.nextElement()) {
        requireJsonKind(reader, Kind::object, "a weight entry");
        reader.beginObject();
        // Declared inside the loop so that each entry starts blank; a date, weight or note can't
        // carry over from the entry before.
        std::optional<QDateTime> date;
        QString dateText;
        bool hasDate = false;
        double weight = 0.0;
        bool hasWeight = false;
        std::optional<QString> notes;
        while (reader.nextKey(key, scratch)) {
            if (key == u"date") {
                const Kind kind = reader.peek();
                if (kind == Kind::null) {
                    reader.readNull();
                    // Null counts as missing and also cancels an earlier value of a repeated key:
                    // a valid "date" followed by "date": null ends in the missing-key failure.
                    hasDate = false;
                } else if (kind == Kind::string) {
                    const QStringView view = reader.readStringView(dateScratch);
                    // A text that doesn't parse is not refused yet, because a later "date" in the
                    // same object replaces it: the last one wins. The text is copied for the
                    // message, since the view is only borrowed.
                    date = parseIso8601(view);
                    if (!date)
                        dateText = view.toString();
                    hasDate = true;
                } else {
                    throw JsonShapeError(std::string("\"date\" must be a string, but is ") + JsonPullReader::kindName(kind));
                }
            } else if (key == u"weightKg") {
                const Kind kind = reader.peek();
                if (kind == Kind::null) {
                    reader.readNull();
                    // The flag, not the number, tells whether a weight was given, since 0.0 is
                    // also a weight that can be stored.
                    hasWeight = false;
                } else if (kind == Kind::number) {
                    weight = reader.readNumber();
                    hasWeight = true;
                } else {
                    throw JsonShapeError(std::string("\"weightKg\" must be a number, but is ") + JsonPullReader::kindName(kind));
                }
            } else if (key == u"notes") {
                notes = readOptionalJsonString(reader, key);
            } else {
                // Unknown keys are passed over, but their value must still be consumed before the
                // next key can be read.
                reader.skipValue();
            }
        }
        // This test must come before the one on date: a missing date leaves date empty as well,
        // and would otherwise be reported as malformed with an empty text.
        if (!hasDate)
            failMissingJsonKey("date");
        if (!date)
            throw JsonShapeError("\"date\" is not an ISO-8601 date-time: " + dateText.toStdString());
        if (!hasWeight)
            failMissingJsonKey("weightKg");
        // Missing notes are accepted and stay empty. Moving from notes is fine because the next
        // entry declares its own.
        out.append(WeightEntry{.date = *date, .weightKg = weight, .notes = std::move(notes)});
    }
    reader.finish();
    return out;
}

Json WeightHistoryConverter::toJson(const QList<WeightEntry>& value)
{
    Json out = Json::array();
    for (const WeightEntry& entry : value) {
        checkWritable(entry);
        Json item = Json::object();
        item["date"] = formatIso8601(entry.date).toStdString();
        item["weightKg"] = entry.weightKg;
        item["notes"] = jsonStringOrNull(entry.notes);
        out.push_back(std::move(item));
    }
    return out;
}

QList<WeightEntry> WeightHistoryConverter::fromJson(const Json& value)
{
    // The detour through text gives JSON input the same kind checks, null handling and messages as
    // a stored column.
    return fromSql(writeJsonText(value));
}
