/*
 * Builds the JSON of an empty backup and turns JSON or plain text into bytes, so that a test can
 * change one part of a document and pass on the result.
 */
#pragma once

#include "services/backup/record_kind.h"

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <string>

// Backup documents for tests: a valid empty one to break in one place.
inline nlohmann::ordered_json emptyBackupDocument()
{
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (RecordKind kind : kAllRecordKinds)
        data[recordKindKey(kind)] = nlohmann::ordered_json::array();
    // ordered_json keeps keys in the order they are set, so the document is written with
    // formatVersion first and the lists before the profile.
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["formatVersion"] = 1;
    document["appVersion"] = "1.4.2";
    document["createdAt"] = "2024-05-01T10:15:00.000";
    document["recordCount"] = 0;
    document["data"] = data;
    document["catteryProfile"] = nlohmann::ordered_json::object();
    return document;
}

inline QByteArray bytesOf(const nlohmann::ordered_json& document)
{
    const std::string text = document.dump();
    // The size is passed along, so a NUL inside the text does not end the bytes early.
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

inline QByteArray bytesOf(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// An array nested depth levels deep: "[[[ ]]]".
inline std::string nestedArrays(int depth)
{
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}
