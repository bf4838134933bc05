#include "services/backup/backup_document_writer.h"

#include "services/backup/backup_date_time.h"
#include "services/backup/backup_encoding_error.h"
#include "services/backup/backup_record_codec.h"

#include <cmath>
#include <string>

using Json = nlohmann::ordered_json;

namespace {

Json toJson(const Cat& r) { return catToJson(r); }
Json toJson(const HealthRecord& r) { return healthRecordToJson(r); }
Json toJson(const GeneticTest& r) { return geneticTestToJson(r); }
Json toJson(const BreedingRecord& r) { return breedingRecordToJson(r); }
Json toJson(const Litter& r) { return litterToJson(r); }
Json toJson(const Kitten& r) { return kittenToJson(r); }
Json toJson(const Buyer& r) { return buyerToJson(r); }
Json toJson(const Payment& r) { return paymentToJson(r); }
Json toJson(const Expense& r) { return expenseToJson(r); }
Json toJson(const Task& r) { return taskToJson(r); }
Json toJson(const Contract& r) { return contractToJson(r); }
Json toJson(const CatDocument& r) { return documentToJson(r); }

bool holdsNonFiniteNumber(const Json& value)
{
    if (value.is_number_float())
        return !std::isfinite(value.get<double>());
    if (value.is_structured())
        for (const Json& child : value)
            if (holdsNonFiniteNumber(child))
                return true;
    return false;
}

void append(QByteArray& out, const std::string& text)
{
    out.append(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Json backupDocument(const RecordLists& lists, const QString& appVersion, const QDateTime& createdAt,
                    const CatteryProfile& profile)
{
    Json data = Json::object();
    for (RecordKind kind : kAllRecordKinds) {
        visitRecordKind(kind, [&]<class T>(std::type_identity<T>) {
            Json array = Json::array();
            const QList<T>& records = lists.of<T>();
            array.get_ref<Json::array_t&>().reserve(static_cast<size_t>(records.size()));
            for (const T& record : records)
                array.push_back(toJson(record));
            data[recordKindKey(kind)] = std::move(array);
        });
    }
    Json document = Json::object();
    document["formatVersion"] = 1;
    document["appVersion"] = appVersion.toStdString();
    document["createdAt"] = backupDateTimeText(createdAt);
    document["recordCount"] = lists.totalSize();
    document["data"] = std::move(data);
    document["catteryProfile"] = profile.toJson();
    return document;
}

QByteArray backupJsonText(const RecordLists& lists, const QString& appVersion, const QDateTime& createdAt,
                          const CatteryProfile& profile)
{
    // Compact JSON of an object is its members' texts joined as they are here.
    QByteArray out;
    out.append(R"({"formatVersion":1,"appVersion":)");
    append(out, Json(appVersion.toStdString()).dump());
    out.append(R"(,"createdAt":)");
    append(out, Json(backupDateTimeText(createdAt)).dump());
    out.append(R"(,"recordCount":)");
    out.append(QByteArray::number(lists.totalSize()));
    out.append(R"(,"data":{)");
    bool firstList = true;
    for (RecordKind kind : kAllRecordKinds) {
        if (!firstList)
            out.append(',');
        firstList = false;
        out.append('"').append(recordKindKey(kind)).append(R"(":[)");
        visitRecordKind(kind, [&]<class T>(std::type_identity<T>) {
            bool firstRecord = true;
            for (const T& record : lists.of<T>()) {
                const Json object = toJson(record);
                if (holdsNonFiniteNumber(object))
                    throw BackupEncodingError();
                if (!firstRecord)
                    out.append(',');
                firstRecord = false;
                append(out, object.dump());
            }
        });
        out.append(']');
    }
    out.append(R"(},"catteryProfile":)");
    append(out, profile.toJson().dump());
    out.append('}');
    return out;
}
