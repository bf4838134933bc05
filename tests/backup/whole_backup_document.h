/*
 * Assembles a full backup document in memory. Each record kind becomes one array under its own key
 * in data, with its records run through the codec function of their type, and the head values and
 * the cattery profile are placed around data. The tree keeps its keys in the order they are first
 * assigned, so the order of the statements is part of the expected text.
 */
#pragma once

#include "services/backup/backup_date_time.h"
#include "services/backup/backup_document_writer.h"
#include "services/backup/backup_record_codec.h"

#include <nlohmann/json.hpp>

// The backup document built whole as one tree from the record codec: the text a backup
// writes must be its compact form, byte for byte.
inline nlohmann::ordered_json wholeBackupDocument(const RecordLists& lists, const BackupDocumentHead& head)
{
    using Json = nlohmann::ordered_json;
    // The record type picks the codec function at compile time. The last branch takes whatever
    // type is not named above it, so a new record kind needs a branch of its own.
    const auto toJson = []<class T>(const T& r) {
        if constexpr (std::is_same_v<T, Cat>) return catToJson(r);
        else if constexpr (std::is_same_v<T, HealthRecord>) return healthRecordToJson(r);
        else if constexpr (std::is_same_v<T, GeneticTest>) return geneticTestToJson(r);
        else if constexpr (std::is_same_v<T, BreedingRecord>) return breedingRecordToJson(r);
        else if constexpr (std::is_same_v<T, Litter>) return litterToJson(r);
        else if constexpr (std::is_same_v<T, Kitten>) return kittenToJson(r);
        else if constexpr (std::is_same_v<T, Buyer>) return buyerToJson(r);
        else if constexpr (std::is_same_v<T, Payment>) return paymentToJson(r);
        else if constexpr (std::is_same_v<T, Expense>) return expenseToJson(r);
        else if constexpr (std::is_same_v<T, Task>) return taskToJson(r);
        else if constexpr (std::is_same_v<T, Contract>) return contractToJson(r);
        else return documentToJson(r);
    };
    Json data = Json::object();
    for (RecordKind kind : kAllRecordKinds) {
        visitRecordKind(kind, [&]<class T>(std::type_identity<T>) {
            Json array = Json::array();
            for (const T& record : lists.of<T>())
                array.push_back(toJson(record));
            // A kind without records still gets its key, with an empty array.
            data[recordKindKey(kind)] = std::move(array);
        });
    }
    Json document = Json::object();
    document["formatVersion"] = 1;
    document["appVersion"] = head.appVersion.toStdString();
    document["createdAt"] = backupDateTimeText(head.createdAt);
    document["recordCount"] = lists.totalSize();
    document["data"] = std::move(data);
    document["catteryProfile"] = head.profile.toJson();
    return document;
}
